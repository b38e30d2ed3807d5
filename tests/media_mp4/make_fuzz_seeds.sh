#!/bin/sh
# Makes the reader fuzzer's seed recordings into $1 (removed again by the clean-up test).
set -e
mkdir -p "$1"
ff() { ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=64x48:rate=25 -f lavfi -i sine=sample_rate=$1 \
    -t 0.2 -c:v libx264 -preset ultrafast -bf 0 -threads 1 -x264-params "$2" -ac 1 $3 "$4"; }
ff 16000 "slices=2" "-c:a aac -b:a 16k" "$1/h264_aac.mp4"
ff 8000 "aud=1" "-c:a pcm_alaw" "$1/h264_alaw.mov"
ff 8000 "sei=1" "-c:a adpcm_ima_qt -movflags +faststart" "$1/h264_ima4.mov"
