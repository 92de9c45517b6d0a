#!/usr/bin/env bash
# Every folder of src/ has its line in the folder map of docs/architecture.md, and every line there names a folder.
status=0
listed=$(grep -oP '^\| `\K[a-z_/]+(?=/` \|)' docs/architecture.md | sort)
present=$(cd src && find . -mindepth 1 -type d -not -empty | sed 's|^\./||' | sort)
for folder in $(comm -13 <(echo "$listed") <(echo "$present")); do
  echo "src/$folder/ has no line in the folder map of docs/architecture.md: say what it holds and which file to open first"
  status=1
done
for folder in $(comm -23 <(echo "$listed") <(echo "$present")); do
  echo "The folder map of docs/architecture.md lists $folder/, which src/ does not have"
  status=1
done
exit $status
