#!/bin/sh
# Makes the fuzzers' seed streams into $1 (removed again by the clean-up test).
set -e
mkdir -p "$1"
ff() { ffmpeg -nostdin -v error -y -f lavfi -i "testsrc2=size=$1:rate=25" -frames:v "$2" -c:v libx264 \
    -preset ultrafast -bf 0 -g 50 -threads 1 $3 -f h264 "$4"; }
ff 64x48 3 "-pix_fmt yuv420p" "$1/clip.h264"
ff 48x32 2 "-pix_fmt yuv420p -profile:v high -x264-params cqm=jvt" "$1/cqm.h264"
ff 64x48 1 "-pix_fmt yuv420p -flags +ildct -x264-params interlaced=1" "$1/fields.h264"
