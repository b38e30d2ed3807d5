#!/bin/sh
# A camera's snapshot: the JPEG beside this script.
#   len=1  announces the length (otherwise the server frames the body itself)
#   pad=1  adds a 400-byte field, so the picture starts far from the start of the answer
dir=$(dirname "$SCRIPT_FILENAME")
q="&$QUERY_STRING&"
printf 'Content-Type: image/jpeg\r\n'
case "$q" in *"&pad=1&"*) printf 'X-Pad: %0400d\r\n' 0 ;; esac
case "$q" in *"&len=1&"*) printf 'Content-Length: %s\r\n' "$(wc -c < "$dir/snap.jpg")" ;; esac
printf '\r\n'
cat "$dir/snap.jpg"
