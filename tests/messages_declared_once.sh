#!/usr/bin/env bash
# Two declarations of one bus message could disagree on its payload without any file seeing both.
twice=$(grep -rhoP '^FERN_MESSAGE\(\s*\K\w+' src | sort | uniq -d)
[[ -z $twice ]] && exit 0
echo "Bus messages declared more than once:"
for name in $twice; do grep -rnP "^FERN_MESSAGE\(\s*$name\b" src; done
exit 1
