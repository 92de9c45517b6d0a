#!/usr/bin/env bash
# A header may include headers of its own row and the rows beneath it; a folder's screens (views/) may include anything.
# The rows are those of the picture at the top of docs/architecture.md, lowest first. A new top folder of src/ must be
# given its row here before this passes.
#
#   tests/layers_hold.sh [SOURCE_FOLDER]     (src by default)
set -uo pipefail
source_folder=${1:-src}

rows=(
  "base"
  "platform"
  "core net cloudstore persistence assets config"
  "ui hud"
  "level map sprites merge ai articles specials"
  "newhome progression illustration account checkin_mail ads_analytics shop tutorial homeland heroes packs pass
   ranking tasks activities activitylevel outpost debug"
  "app"
)
declare -A row_of
for index in "${!rows[@]}"; do
  for folder in ${rows[$index]}; do row_of[$folder]=$index; done
done

status=0
for folder in "$source_folder"/*/; do
  folder=$(basename "$folder")
  [[ -n ${row_of[$folder]:-} ]] && continue
  echo "$source_folder/$folder/ has no row: give it one in $0 and in the picture in docs/architecture.md"
  status=1
done

while IFS=: read -r file line included; do
  [[ $file == */views/* ]] && continue
  own=${file#"$source_folder"/}
  own=${own%%/*}
  top=${included%%/*}
  [[ -n ${row_of[$own]:-} && -n ${row_of[$top]:-} ]] || continue
  if ((row_of[$top] > row_of[$own])); then
    echo "$file:$line: a header of $own/ includes $included, from a row above its own"
    status=1
  fi
done < <(grep -rnoP --include='*.h' '^#include "\K[a-z_]+/[^"]+' "$source_folder")
exit $status
