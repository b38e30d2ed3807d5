// p2p-initstring: turns a server list into the init string the client is configured with, and back.
//
//   p2p-initstring "p2p1.example.net,p2p2.example.net,p2p3.example.net"   -> init string
//   p2p-initstring -d INITSTRING                                          -> server list
#include <stdio.h>
#include <string.h>

#include "p2p/ViruApi.h"

int main(int argc, char** argv)
{
    if (argc == 3 && strcmp(argv[1], "-d") == 0) {
        char out[1024] = {};
        if (VIRU_DecodeString(argv[2], out, sizeof(out)) != 0) {
            fprintf(stderr, "p2p-initstring: not an init string\n");
            return 1;
        }
        printf("%s\n", out);
        return 0;
    }
    if (argc != 2) {
        fprintf(stderr, "usage: p2p-initstring SERVER[,SERVER[,SERVER]]\n       p2p-initstring -d INITSTRING\n");
        return 2;
    }
    char out[2048];
    if (VIRU_EncodeString(argv[1], out, sizeof(out)) < 0) {
        fprintf(stderr, "p2p-initstring: empty or too long server list\n");
        return 1;
    }
    printf("%s\n", out);
    return 0;
}
