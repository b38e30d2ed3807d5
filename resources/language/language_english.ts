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
    <name>CPictureViewer</name>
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
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Sample Images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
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
        <source>&amp;Show Big...</source>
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
    <message>
        <source>Open Images</source>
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
</context>
<context>
    <name>CSDRecordItem</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11111</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MB</source>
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
    <name>MP4PlayerWnd</name>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Options</source>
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
    <name>ZQLocalRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>||</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQMDSnapWgt</name>
    <message>
        <source>choose file path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image (*.jpg *.png *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save  &amp;S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit  &amp;Q</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQMP4PlayerDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQSDCardRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1
Begin: %2
End: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current is the last page!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current is the first page!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera is offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file is the first video!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file is the last video!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide list</source>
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
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play next video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play previous video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap one picture</source>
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
    <name>ZQ_AS_AlarmTimeWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_AS_IODetectWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO Dection Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O setting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_AS_LinkageAlarmWnd</name>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkage Alarm Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send picture to E-mail when receive alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send picture to FTP server when receive alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send video to FTP server when receive alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send picture to memory when receive alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send video to memory when receive alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkage I/O output when receive alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkage preset bit when receive alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset bit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkage speaker when receive alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger linkage alarm method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alone Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination Trigger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_AS_MontionDetectWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Dectect Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_AS_TemperDectectWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Dectect Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature alarm check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity Alarm Check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Lower than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%RH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_AS_VoiceDectectWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Dectect Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice detect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice detect sensitivity:</source>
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
    <message>
        <source>()</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App firmware version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DID Create QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto get IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port input invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you sure to setting the device information?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask input invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway input invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS input invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No initialized!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>param invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username or password wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need authentication!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No net adapter!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get adapter failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create sockect failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up the device information failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully set up the device information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up information successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is restarting...,Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_AddUserInfoDlg</name>
    <message>
        <source>Add User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role:</source>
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
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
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
    <name>ZQ_DAS_AudioSetWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture  rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Stream Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Open:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Stream Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Stream Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay device name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay device time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_DDNSSetWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic DNS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer dynamic DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS sevice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third party dynamic DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic DNS sevice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic DNS server:</source>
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
        <source>DDNS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_DeviceInfoWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Visitor number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD/TF Record Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD/TF Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Firm Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2P Build Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current visitor number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory card recording status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory card status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN IP address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAN IP address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2P version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2P bulid time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_NetworkSetWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port mapping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omvif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omvif setting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omvif check:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_OtherSetWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD Settting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display temperature and humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting camera information failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to reboot camera?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to reset camera to default param?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up successfully!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_SDCardSetWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD/TF card management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD/TF card status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surplus capacity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find SD/TF record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find SD/TF picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you insert a 64GB above capacity card, please use the formatting features, the SD/ TF card format, and then view the SD/ TF Card status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format SD/TF card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD/TF Plan Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record file time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video stream:</source>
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
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you sure to format memory card?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set memory card information failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set memory card information succced!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_TimeSetWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeZone setting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic synchronize with PC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open NTP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set datetime information failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set datetime information succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>datetimeZone1</source>
        <translation>(UTC-11:00)</translation>
    </message>
    <message>
        <source>datetimeZone2</source>
        <translation>(UTC-10:00)</translation>
    </message>
    <message>
        <source>datetimeZone3</source>
        <translation>(UTC-09:00)</translation>
    </message>
    <message>
        <source>datetimeZone4</source>
        <translation>(UTC-08:00)</translation>
    </message>
    <message>
        <source>datetimeZone5</source>
        <translation>(UTC-07:00)</translation>
    </message>
    <message>
        <source>datetimeZone6</source>
        <translation>(UTC-06:00)</translation>
    </message>
    <message>
        <source>datetimeZone7</source>
        <translation>(UTC-05:00)</translation>
    </message>
    <message>
        <source>datetimeZone8</source>
        <translation>(UTC-04:00)</translation>
    </message>
    <message>
        <source>datetimeZone9</source>
        <translation>(UTC-03:30)</translation>
    </message>
    <message>
        <source>datetimeZone10</source>
        <translation>(UTC-03:00)</translation>
    </message>
    <message>
        <source>datetimeZone11</source>
        <translation>(UTC-02:00)</translation>
    </message>
    <message>
        <source>datetimeZone12</source>
        <translation>(UTC-01:00)</translation>
    </message>
    <message>
        <source>datetimeZone13</source>
        <translation>(UTC+00:00)</translation>
    </message>
    <message>
        <source>datetimeZone14</source>
        <translation>(UTC+01:00)</translation>
    </message>
    <message>
        <source>datetimeZone15</source>
        <translation>(UTC+02:00)</translation>
    </message>
    <message>
        <source>datetimeZone16</source>
        <translation>(UTC+03:00)</translation>
    </message>
    <message>
        <source>datetimeZone17</source>
        <translation>(UTC+03:30)</translation>
    </message>
    <message>
        <source>datetimeZone18</source>
        <translation>(UTC+04:00)</translation>
    </message>
    <message>
        <source>datetimeZone19</source>
        <translation>(UTC+04:30)</translation>
    </message>
    <message>
        <source>datetimeZone20</source>
        <translation>(UTC+05:00)</translation>
    </message>
    <message>
        <source>datetimeZone21</source>
        <translation>(UTC+05:30)</translation>
    </message>
    <message>
        <source>datetimeZone22</source>
        <translation>(UTC+06:00)</translation>
    </message>
    <message>
        <source>datetimeZone23</source>
        <translation>(UTC+07:00)</translation>
    </message>
    <message>
        <source>datetimeZone24</source>
        <translation>(UTC+08:00)</translation>
    </message>
    <message>
        <source>datetimeZone25</source>
        <translation>(UTC+09:00)</translation>
    </message>
    <message>
        <source>datetimeZone26</source>
        <translation>(UTC+09:30)</translation>
    </message>
    <message>
        <source>datetimeZone27</source>
        <translation>(UTC+10:00)</translation>
    </message>
    <message>
        <source>datetimeZone28</source>
        <translation>(UTC+11:00)</translation>
    </message>
    <message>
        <source>datetimeZone29</source>
        <translation>(UTC+12:00)</translation>
    </message>
    <message>
        <source>datetimeZone_x1</source>
        <translation>(UTC-12:00) Etc/GMT-12</translation>
    </message>
    <message>
        <source>datetimeZone_x2</source>
        <translation>(UTC-11:00) Pacific/Apia</translation>
    </message>
    <message>
        <source>datetimeZone_x3</source>
        <translation>(UTC-10:00) Pacific/Honolulu</translation>
    </message>
    <message>
        <source>datetimeZone_x4</source>
        <translation>(UTC-09:00) America/Anchorage</translation>
    </message>
    <message>
        <source>datetimeZone_x5</source>
        <translation>(UTC-08:00) America/Los Angeles</translation>
    </message>
    <message>
        <source>datetimeZone_x6</source>
        <translation>(UTC-07:00) America/Denver</translation>
    </message>
    <message>
        <source>datetimeZone_x7</source>
        <translation>(UTC-07:00) America/Tegucigalpa</translation>
    </message>
    <message>
        <source>datetimeZone_x8</source>
        <translation>(UTC-07:00) America/Phoenix</translation>
    </message>
    <message>
        <source>datetimeZone_x9</source>
        <translation>(UTC-06:00) America/Winnipeg</translation>
    </message>
    <message>
        <source>datetimeZone_x10</source>
        <translation>(UTC-06:00) America/Mexico City</translation>
    </message>
    <message>
        <source>datetimeZone_x11</source>
        <translation>(UTC-06:00) America/Chicago</translation>
    </message>
    <message>
        <source>datetimeZone_x12</source>
        <translation>(UTC-06:00) America/Costa Rica</translation>
    </message>
    <message>
        <source>datetimeZone_x13</source>
        <translation>(UTC-06:00) America/Regina</translation>
    </message>
    <message>
        <source>datetimeZone_x14</source>
        <translation>(UTC-05:00) America/Indianapolis</translation>
    </message>
    <message>
        <source>datetimeZone_x15</source>
        <translation>(UTC-05:00) America/New York</translation>
    </message>
    <message>
        <source>datetimeZone_x16</source>
        <translation>(UTC-05:00) America/Bogota</translation>
    </message>
    <message>
        <source>datetimeZone_x17</source>
        <translation>(UTC-04:00) America/Santiago</translation>
    </message>
    <message>
        <source>datetimeZone_x18</source>
        <translation>(UTC-04:00) America/Montreal</translation>
    </message>
    <message>
        <source>datetimeZone_x19</source>
        <translation>(UTC-03:30) Canada/Newfoundland</translation>
    </message>
    <message>
        <source>datetimeZone_x20</source>
        <translation>(UTC-03:00) America/Thule</translation>
    </message>
    <message>
        <source>datetimeZone_x21</source>
        <translation>(UTC-03:00) America/Buenos Aires</translation>
    </message>
    <message>
        <source>datetimeZone_x22</source>
        <translation>(UTC-03:00) America/Sao Paulo</translation>
    </message>
    <message>
        <source>datetimeZone_x23</source>
        <translation>(UTC-03:00) America/Recife</translation>
    </message>
    <message>
        <source>datetimeZone_x24</source>
        <translation>(UTC-02:00) Atlantic/South Georgia</translation>
    </message>
    <message>
        <source>datetimeZone_x25</source>
        <translation>(UTC-02:00) America/Montevideo</translation>
    </message>
    <message>
        <source>datetimeZone_x26</source>
        <translation>(UTC-01:00) Atlantic/Cape Verde</translation>
    </message>
    <message>
        <source>datetimeZone_x27</source>
        <translation>(UTC-01:00) Atlantic/Azores</translation>
    </message>
    <message>
        <source>datetimeZone_x28</source>
        <translation>(UTC+00:00) Europe/Dublin</translation>
    </message>
    <message>
        <source>datetimeZone_x29</source>
        <translation>(UTC+00:00) Africa/Casablanca</translation>
    </message>
    <message>
        <source>datetimeZone_x30</source>
        <translation>(UTC+01:00) Europe/Amsterdam</translation>
    </message>
    <message>
        <source>datetimeZone_x31</source>
        <translation>(UTC+01:00) Europe/Belgrade</translation>
    </message>
    <message>
        <source>datetimeZone_x32</source>
        <translation>(UTC+01:00) Europe/Brussels</translation>
    </message>
    <message>
        <source>datetimeZone_x33</source>
        <translation>(UTC+01:00) Europe/Warsaw</translation>
    </message>
    <message>
        <source>datetimeZone_x34</source>
        <translation>(UTC+01:00) Africa/Lagos</translation>
    </message>
    <message>
        <source>datetimeZone_x35</source>
        <translation>(UTC+02:00) Europe/Athens</translation>
    </message>
    <message>
        <source>datetimeZone_x36</source>
        <translation>(UTC+02:00) Europe/Bucharest</translation>
    </message>
    <message>
        <source>datetimeZone_x37</source>
        <translation>(UTC+02:00) Africa/Harare</translation>
    </message>
    <message>
        <source>datetimeZone_x38</source>
        <translation>(UTC+02:00) Europe/Helsinki</translation>
    </message>
    <message>
        <source>datetimeZone_x39</source>
        <translation>(UTC+02:00) Asia/Amman</translation>
    </message>
    <message>
        <source>datetimeZone_x40</source>
        <translation>(UTC+02:00) Africa/Windhoek</translation>
    </message>
    <message>
        <source>datetimeZone_x41</source>
        <translation>(UTC+02:00) Asia/Beirut</translation>
    </message>
    <message>
        <source>datetimeZone_x42</source>
        <translation>(UTC+03:00) Asia/Baghdad</translation>
    </message>
    <message>
        <source>datetimeZone_x43</source>
        <translation>(UTC+03:00) Asia/Kuwait</translation>
    </message>
    <message>
        <source>datetimeZone_x44</source>
        <translation>(UTC+03:00) Europe/Moscow</translation>
    </message>
    <message>
        <source>datetimeZone_x45</source>
        <translation>(UTC+03:00) Africa/Nairobi</translation>
    </message>
    <message>
        <source>datetimeZone_x46</source>
        <translation>(UTC+03:00) Asia/Minsk</translation>
    </message>
    <message>
        <source>datetimeZone_x47</source>
        <translation>(UTC+04:00) Asia/Dubai</translation>
    </message>
    <message>
        <source>datetimeZone_x48</source>
        <translation>(UTC+04:00) Asia/Baku</translation>
    </message>
    <message>
        <source>datetimeZone_x49</source>
        <translation>(UTC+04:00) Asia/Yerevan</translation>
    </message>
    <message>
        <source>datetimeZone_x50</source>
        <translation>(UTC+04:30) Asia/Kabul</translation>
    </message>
    <message>
        <source>datetimeZone_x51</source>
        <translation>(UTC+05:00) Asia/Yekaterinburg</translation>
    </message>
    <message>
        <source>datetimeZone_x52</source>
        <translation>(UTC+05:00) Asia/Karachi</translation>
    </message>
    <message>
        <source>datetimeZone_x53</source>
        <translation>(UTC+05:30) Asia/Calcutta</translation>
    </message>
    <message>
        <source>datetimeZone_x54</source>
        <translation>(UTC+05:45) Asia/Katmandu</translation>
    </message>
    <message>
        <source>datetimeZone_x55</source>
        <translation>(UTC+06:00) Asia/Almaty</translation>
    </message>
    <message>
        <source>datetimeZone_x56</source>
        <translation>(UTC+06:00) Asia/Dhaka</translation>
    </message>
    <message>
        <source>datetimeZone_x57</source>
        <translation>(UTC+06:00) Asia/Colombo</translation>
    </message>
    <message>
        <source>datetimeZone_x58</source>
        <translation>(UTC+06:30) Asia/Rangoon</translation>
    </message>
    <message>
        <source>datetimeZone_x59</source>
        <translation>(UTC+07:00) Asia/Bangkok</translation>
    </message>
    <message>
        <source>datetimeZone_x60</source>
        <translation>(UTC+07:00) Asia/Krasnoyarsk</translation>
    </message>
    <message>
        <source>datetimeZone_x61</source>
        <translation>(UTC+08:00) Asia/Hong Kong</translation>
    </message>
    <message>
        <source>datetimeZone_x62</source>
        <translation>(UTC+08:00) Asia/Irkutsk</translation>
    </message>
    <message>
        <source>datetimeZone_x63</source>
        <translation>(UTC+08:00) Asia/Kuala Lumpur</translation>
    </message>
    <message>
        <source>datetimeZone_x64</source>
        <translation>(UTC+08:00) Australia/Perth</translation>
    </message>
    <message>
        <source>datetimeZone_x65</source>
        <translation>(UTC+08:00) Asia/Taipei</translation>
    </message>
    <message>
        <source>datetimeZone_x66</source>
        <translation>(UTC+09:00) Asia/Tokyo</translation>
    </message>
    <message>
        <source>datetimeZone_x67</source>
        <translation>(UTC+09:00) Asia/Seoul</translation>
    </message>
    <message>
        <source>datetimeZone_x68</source>
        <translation>(UTC+09:00) Asia/Yakutsk</translation>
    </message>
    <message>
        <source>datetimeZone_x69</source>
        <translation>(UTC+09:30) Australia/Adelaide</translation>
    </message>
    <message>
        <source>datetimeZone_x70</source>
        <translation>(UTC+10:00) Australia/Brisbane</translation>
    </message>
    <message>
        <source>datetimeZone_x71</source>
        <translation>(UTC+10:00) Australia/Sydney</translation>
    </message>
    <message>
        <source>datetimeZone_x72</source>
        <translation>(UTC+10:00) Pacific/Guam</translation>
    </message>
    <message>
        <source>datetimeZone_x73</source>
        <translation>(UTC+10:00) Australia/Hobart</translation>
    </message>
    <message>
        <source>datetimeZone_x74</source>
        <translation>(UTC+10:00) Asia/Vladivostok</translation>
    </message>
    <message>
        <source>datetimeZone_x75</source>
        <translation>(UTC+11:00) Asia/Magadan</translation>
    </message>
    <message>
        <source>datetimeZone_x76</source>
        <translation>(UTC+12:00) Pacific/Auckland</translation>
    </message>
    <message>
        <source>datetimeZone_x77</source>
        <translation>(UTC+12:00) Pacific/Fiji</translation>
    </message>
    <message>
        <source>datetimeZone_x78</source>
        <translation>(UTC+12:00) Pacific/Majuro</translation>
    </message>
    <message>
        <source>datetimeZone_x79</source>
        <translation>(UTC+13:00) Pacific/Tongatapu</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_UserSetWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Login User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user name cannot be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password cannot be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than the maximum number of users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the user?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current user can&apos;t be deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set user information failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit user information succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit user information failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete user information succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete user information failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add user information succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add user information failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set user information succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is rebooting, please wait a moment!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_WiFiSetWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi search list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open WiFi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP-NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA-PSK AES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA-PSK TKIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2-PSK AES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2-PSK TKIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>infra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adhoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The WiFi SSID exceeds the maximum number of characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The WiFi SSID cannot contain charracter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test WiFi failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set WiFi information failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test WiFi success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set WiFi information to success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device rebooting,please wait a moment!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAdvanceSetDlg</name>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD/TF Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAlarmSetDlg</name>
    <message>
        <source>Alarm Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature lower limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature upper limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity lower limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity upper limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm setting failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm setting is successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkage Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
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
    <name>ZQ_EmailSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail content:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL/TSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STARTLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set E-mail information failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input valid E-mail Server port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing... Please wait a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set E-mail information succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test E-mail succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test E-mail failed for error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test E-mail failed for connect error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test E-mail failed for authroize error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test E-mail failed for testing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test E-mail failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_FTPSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Sever Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP server address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP server port:</source>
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
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input valid FTP port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP information setting failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP information is set successfully!</source>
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
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Set</source>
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
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save for the same record exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Failed!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Succeed!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully deleted!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_LocalSetWnd</name>
    <message>
        <source>Base Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto play all camera when app start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need login when app start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock screen and login password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record time length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewrite record when disk less than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop record when disk less than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video display mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2P SDK Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No P2P SDK Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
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
        <source>GPU Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No GPU Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the information successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input password cannot be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record path can&apos;t be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off the recording before changing the path!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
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
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose one device!</source>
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
    <name>ZQ_SettingsFrame</name>
    <message>
        <source>Camera is offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ_ShowBigImageDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;, %2x%3, Depth: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file is the first picture!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file is the last picture!</source>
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
