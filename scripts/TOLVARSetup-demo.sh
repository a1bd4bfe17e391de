#!/bin/sh
# Demo installer that the web host serves as /exe/TOLVARSetup.exe. The client downloads it when the
# server announces another program version and starts it with "/silent". It installs nothing: it
# notes the run in the user's data folder so the update path can be followed end to end.
log_dir="${XDG_DATA_HOME:-$HOME/.local/share}/tolvarb2b"
mkdir -p "$log_dir"
mode=interactive
for arg in "$@"; do
  [ "$arg" = "/silent" ] && mode=silent
done
echo "$(date '+%Y-%m-%d %H:%M:%S') TOLVARSetup demo installer ran ($mode)" >> "$log_dir/install.log"
[ "$mode" = silent ] || echo "TOLVARSetup (demo): nothing to install; see $log_dir/install.log"
exit 0
