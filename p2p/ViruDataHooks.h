#pragma once
// What the session table needs of a ready session's reliable data channels (library-internal).
// The session table calls these at the points where a session's data phase starts, is tested,
// drains and ends; ViruData.cpp fills them in with the session's channels and its two threads.
//
// Threading: dataStart, dataFinish and dataForceClose are called without any lock held (they may
// join threads); the tests (dataCloseCode, dataDrained, dataExiting) take gSessionMutex only
// briefly, so the caller must not hold it.
//
// The session table has already done, when these run: the socket of a ready session is in sock
// (and, from the end of dataStart on, in Skt), RemoteAddr is the peer (fromPeer() tells whether a datagram comes from it), and
// VIRU_Close sends MSG_CLOSE itself between dataDrained() and dataFinish().
namespace viru {

// Starts the data threads of a session that has just become ready, on its socket skt. The slot
// still reads as connecting while this runs (Skt is published after it), so no close or stop can
// reach threads that are being created. 0, or negative when they could not be started (the
// connect then fails and frees the slot).
int dataStart(int handle, int skt);
// The close mark of the data phase in the order -20, -13, -12, or 0 while it runs.
int dataCloseCode(int handle);
// True once the data phase has ended (time-out, the peer's close, lack of memory, or a close).
bool dataExiting(int handle);
// True when the peer has acknowledged everything written on every channel.
bool dataDrained(int handle);
// Marks an orderly close begun (writes are refused from now on).
void dataBeginClose(int handle);
// Ends the data phase: its threads are joined and every packet is freed.
void dataFinish(int handle);
// Ends the data phase at once, dropping what the peer has not acknowledged.
void dataForceClose(int handle);

}  // namespace viru
