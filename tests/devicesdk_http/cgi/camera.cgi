#!/bin/sh
# Answers like a camera's CGI: one block of "var name=value;" lines per cmd=... of the query.
#   sleep=1  waits a second before answering (a slow camera)
#   late=1   sends an error line a moment after the rest, in a later segment
printf 'Content-Type: text/plain\r\n\r\n'
q="&$QUERY_STRING&"
case "$q" in *"&sleep=1&"*) sleep 1 ;; esac
for part in $(printf '%s' "$QUERY_STRING" | tr '&' ' '); do
    case "$part" in
        cmd=getdeviceinfo) printf "var softVersion='1.2.30.4';\r\nvar model='LV100';\r\n" ;;
        cmd=getvideoattr) printf "var videomode='1920*1080:640*360';\r\nvar vinorm=P;\r\n" ;;
        cmd=getaencattr) printf "var aeformat=g711a;\r\nvar samplerate=8000;\r\n" ;;
        cmd=getdevstatus) printf "var MAC='00:11:22:AA:BB:CC';\r\n" ;;
        cmd=*) printf "var Error=-1;\r\n" ;;
    esac
done
case "$q" in *"&late=1&"*) sleep 0.3; printf "var Error=-1;\r\n" ;; esac
