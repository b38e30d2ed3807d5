#pragma once
// Every message id and message record of the device interfaces.
#include "devicesdk/records/MsgRecordsDevice.h"
#include "devicesdk/records/MsgRecordsSettings.h"
#include "devicesdk/records/MsgRecordsStorage.h"
#include "devicesdk/records/VXP2P_MsgIds.h"
