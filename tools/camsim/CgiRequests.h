#pragma once
// camsim's answers to the device's settings, list and recording requests, from its settings file:
// a get answers the keys the device protocol names (defaults for keys the file does not hold), a
// set stores its parameters under those keys, so a following get reads them back.
//
// Scripted answers, per request name, from the settings file:
//   answer.NAME=refuse     a set answers result=-1 (a get answers result=-1 only)
//   answer.NAME=noresult   the answer carries no result (a get answers an empty text)
//   answer.NAME=silent     no answer at all
//   answer.NAME.times=N    only the next N requests NAME get the scripted answer (each one counts
//                          the value down in the file; 0: answered as usual); without it, all do
// The mail test result: mail_test_result=LIST, numbers separated by commas (default 0); each
// answer gives the next one, the last repeating (4,4,0: testing twice, then sent).
// Lists: scan_count=N and scanI=ssid|mac|security|dbm0|dbm1|mode|channel (Wi-Fi scan). The
// recording day and file lists come from the files of the SD folder (SdCard.h);
// sd_zero_length=NAME,... lists those files with a length field of 0.
// penc=1 makes the texts the device codes go out percent-coded; capability=TEXT is sent as the
// capability answer after every accepted login.
#include <string>

#include "CgiAnswer.h"

// Answers req when it is one of these requests: true with *out filled (possibly with no reply).
// options: the SD folder and frame rate of the recording lists; state: what earlier answers left.
bool AnswerDeviceRequest(CamSettings& settings, const CamOptions& options, DeviceRequestState& state,
                         const CgiRequest& req, CgiAnswer::Outcome* out);
// Entry n (from 0) of a comma-separated list of numbers, the last entry for any n beyond it; "0"
// for an empty list and for an entry that is no number.
std::string ListEntry(const std::string& list, unsigned n);
// Stores the parameters of a set request under the keys its get answers. False when req is not
// one of these set requests.
bool StoreDeviceSettings(CamSettings& settings, const CgiRequest& req, bool* saved);
// The capability answer after a login: empty when the settings hold none.
std::string CapabilityText(const CamSettings& settings);
// The get_params.cgi answer: the standard keys and every other setting.
std::string ParameterText(const CamSettings& settings);
