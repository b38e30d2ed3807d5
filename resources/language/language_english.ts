<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CDeviceListWgt</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceTreeRow</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGroupRowWgt</name>
    <message>
        <source>P2P Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default P2P Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default IP Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input valid group name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing group infomation failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully edit group infomation!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTopBigButton</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalClock</name>
    <message>
        <source>Digital Clock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>   V%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan record settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All connnected devices will be played automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to quit app?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PMBQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PMBWaitDialog</name>
    <message>
        <source>Remain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanRecordWgt</name>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WCustomMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WTipsDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remain %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQImage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordListWgt</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQVideoWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_AddDeviceDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DID(P2P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS/IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user name cannot be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input did invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP input invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input camera name invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed for the device already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Success, Do you want close the dialog?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_AppManager</name>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janpanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tradition Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username or password error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is running already.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAdvanceSetDlg</name>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAlarmSetDlg</name>
    <message>
        <source>Alarm settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS/IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DID is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save device succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you sure to delete the device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_LocalPlanRecordDlg</name>
    <message>
        <source>Record Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose one item!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose one item!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the information?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_LogWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_LoginDlg</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed, the username or password is error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Record Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current is the first file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current is the last file!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayerWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_MapWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Login Orvixnet Cloud!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>register Orvixnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Connect and play video when alarm trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop Tips when alarm trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_MonitorTopWgt</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_PlayBackWnd</name>
    <message>
        <source>Local Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_RGBVideoPlayer</name>
    <message>
        <source>Start or stop video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or stop record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or stop listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or stop talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or stop infrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal mirror flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical mirror flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on intercom successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the intercom failed because someone is using it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the intercom failed because of an unknown error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_TimerWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2016-5-18</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_WatchVideoWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h1&gt; %1 &lt;/h1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You lock screen succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need input password when you operate the app next time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swicth more screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Camera is Playing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add group failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not delete the default group!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the group?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fileview</name>
    <message>
        <source>Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
