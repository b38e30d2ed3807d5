// The branded interface: each name forwards unchanged to the library function behind it.
#include "p2p/ViruApi.h"

// Gives callers a second set of names over the VIRU functions, holding no state, lock or argument
// check of its own. Both sets share one start flag and one session table, so a handle obtained
// through either works with the other.
int Orvixnet_Initialize(char* initString) { return VIRU_Initialize(initString); }
int Orvixnet_DeInitialize(void) { return VIRU_DeInitialize(); }
int Orvixnet_GetAPIVersion(void) { return VIRU_GetAPIVersion(); }
int Orvixnet_SetP2PPortRange(uint16_t firstPort, uint16_t lastPort) { return VIRU_SetP2PPortRange(firstPort, lastPort); }
// The mode bits pass through untouched: 5 is binary 00101, so bit 0 asks for the LAN search and
// bits 1..4 hold 2, a 2 s request phase.
int Orvixnet_Connect(char* did, char mode, uint16_t udpPort) { return VIRU_Connect(did, mode, udpPort); }
int Orvixnet_ConnectByServer(char* did, char mode, uint16_t udpPort, char* serverString)
{
    return VIRU_ConnectByServer(did, mode, udpPort, serverString);
}
int Orvixnet_Connect_Break(void) { return VIRU_Connect_Break(); }
int Orvixnet_Connect_Break_DID(char* did) { return VIRU_Connect_Break_DID(did); }
int Orvixnet_Check(int handle, st_VIRU_SessionInfo* info) { return VIRU_Check(handle, info); }
int Orvixnet_ForceClose(int handle) { return VIRU_ForceClose(handle); }
int Orvixnet_Close(int handle) { return VIRU_Close(handle); }
int Orvixnet_NetworkDetect(st_Orvixnet_NetInfo* info, uint16_t udpPort) { return VIRU_NetworkDetect(info, udpPort); }
int Orvixnet_NetworkDetectByServer(st_Orvixnet_NetInfo* info, uint16_t udpPort, char* serverString)
{
    return VIRU_NetworkDetectByServer(info, udpPort, serverString);
}
int Orvixnet_Listen(char* did, uint32_t TimeOut, uint16_t udpPort, char bEnableInternet)
{
    return VIRU_Listen(did, TimeOut, udpPort, bEnableInternet);
}
int Orvixnet_Listen_Break(void) { return VIRU_Listen_Break(); }
int Orvixnet_SetLoginKey(char* key) { return VIRU_SetLoginKey(key); }
int Orvixnet_LoginStatus_Check(char* bLoginStatus) { return VIRU_LoginStatus_Check(bLoginStatus); }
int Orvixnet_QueryDID(char* text, char* out, int capacity) { return VIRU_QueryDID(text, out, capacity); }
int Orvixnet_Share_Bandwidth(char share) { return VIRU_Share_Bandwidth(share); }
// Success is the byte count, not 0: writing 100 bytes returns 100, so test for a negative result.
int Orvixnet_Write(int handle, uint8_t channel, char* data, int len) { return VIRU_Write(handle, channel, data, len); }
// len is both input and output, so set it to the buffer's capacity again before each call; a
// refused handle leaves 0 there.
int Orvixnet_Read(int handle, uint8_t channel, char* buf, int* len, uint32_t timeoutMs)
{
    return VIRU_Read(handle, channel, buf, len, timeoutMs);
}
// The channel is tested before the handle: channel 8 on handle 99 gives -5, not -11.
int Orvixnet_Check_Buffer(int handle, uint8_t channel, uint32_t* writeSize, uint32_t* readSize)
{
    return VIRU_Check_Buffer(handle, channel, writeSize, readSize);
}
