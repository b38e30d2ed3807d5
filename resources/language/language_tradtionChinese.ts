<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>CDeviceListWgt</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeRow</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細資料</translation>
    </message>
</context>
<context>
    <name>CGroupRowWgt</name>
    <message>
        <source>P2P Device</source>
        <translation>P2P裝置</translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation>IP裝置</translation>
    </message>
    <message>
        <source>Default P2P Group</source>
        <translation>預設P2P群組</translation>
    </message>
    <message>
        <source>Default IP Group</source>
        <translation>預設IP群組</translation>
    </message>
    <message>
        <source>Please input valid group name!</source>
        <translation>請輸入有效的群組名稱！</translation>
    </message>
    <message>
        <source>Editing group infomation failed!</source>
        <translation>編輯群組資訊失敗！</translation>
    </message>
    <message>
        <source>Successfully edit group infomation!</source>
        <translation>編輯群組資訊成功！</translation>
    </message>
</context>
<context>
    <name>CPictureViewer</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>&amp;Add Images...</source>
        <translation>新增圖片(&amp;A)...</translation>
    </message>
    <message>
        <source>Add &amp;Sample Images...</source>
        <translation>新增範例圖片(&amp;S)...</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>全部移除(&amp;R)</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>開啟所在資料夾</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Show Big...</source>
        <translation>檢視大圖(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>請選擇一個項目！</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>確定要刪除所選項目嗎？</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>開啟圖片</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>目錄: %1
檔案: %2
檔案@2x: %3
尺寸: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;無&gt;</translation>
    </message>
</context>
<context>
    <name>CSDRecordItem</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>11111</source>
        <translation>11111</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下載</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
<context>
    <name>CTopBigButton</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>DigitalClock</name>
    <message>
        <source>Digital Clock</source>
        <translation>數位時鐘</translation>
    </message>
</context>
<context>
    <name>MP4PlayerWnd</name>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Color Options...</source>
        <translation>色彩選項...</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>服務無法使用</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer物件沒有可用的服務。
請檢查是否已安裝媒體服務外掛程式。</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>媒體播放停滯</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>正在緩衝 %4%</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色調</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Color Options</source>
        <translation>色彩選項</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>   V%1</source>
        <translation>   V%1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>即時影像</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>錄影回放</translation>
    </message>
    <message>
        <source>Local settings</source>
        <translation>本機設定</translation>
    </message>
    <message>
        <source>Plan record</source>
        <translation>排程錄影</translation>
    </message>
    <message>
        <source>Plan record settings</source>
        <translation>排程錄影設定</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>鎖定螢幕</translation>
    </message>
    <message>
        <source>All connnected devices will be played automatically.</source>
        <translation>所有已連線的裝置將自動播放。</translation>
    </message>
    <message>
        <source>Are you sure to quit app?</source>
        <translation>確定要結束程式嗎？</translation>
    </message>
</context>
<context>
    <name>PMBQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>為 %1 產生QR碼</translation>
    </message>
</context>
<context>
    <name>PMBWaitDialog</name>
    <message>
        <source>Remain</source>
        <translation>剩餘</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>PlanRecordWgt</name>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
</context>
<context>
    <name>WCustomMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>WTipsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>cance</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>Remain %1 seconds</source>
        <translation>剩餘 %1 秒</translation>
    </message>
</context>
<context>
    <name>ZQImage</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordListWgt</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>全部移除(&amp;R)</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>開啟所在資料夾</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>請選擇一個項目！</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>確定要刪除所選項目嗎？</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>||</source>
        <translation>||</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>ZQMDSnapWgt</name>
    <message>
        <source>choose file path</source>
        <translation>選擇檔案路徑</translation>
    </message>
    <message>
        <source>Image (*.jpg *.png *.bmp)</source>
        <translation>圖片 (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1</source>
        <translation>圖片無法儲存到 %1</translation>
    </message>
    <message>
        <source>Save  &amp;S</source>
        <translation>儲存  &amp;S</translation>
    </message>
    <message>
        <source>Quit  &amp;Q</source>
        <translation>結束  &amp;Q</translation>
    </message>
</context>
<context>
    <name>ZQMP4PlayerDlg</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
</context>
<context>
    <name>ZQSDCardRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>File: %1
Begin: %2
End: %3</source>
        <translation>檔案: %1
開始: %2
結束: %3</translation>
    </message>
    <message>
        <source>Current is the last page!</source>
        <translation>目前已是最後一頁！</translation>
    </message>
    <message>
        <source>Current is the first page!</source>
        <translation>目前已是第一頁！</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Camera is offline</source>
        <translation>攝影機離線</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>播放錄影失敗！</translation>
    </message>
    <message>
        <source>Current file is the first video!</source>
        <translation>目前已是第一個錄影！</translation>
    </message>
    <message>
        <source>Current file is the last video!</source>
        <translation>目前已是最後一個錄影！</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Show list</source>
        <translation>顯示清單</translation>
    </message>
    <message>
        <source>Hide list</source>
        <translation>隱藏清單</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>快照儲存成功！</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>快照儲存失敗！</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>第一頁</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>最後一頁</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Play next video</source>
        <translation>播放下一個錄影</translation>
    </message>
    <message>
        <source>Play previous video</source>
        <translation>播放上一個錄影</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>快照</translation>
    </message>
</context>
<context>
    <name>ZQVideoWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_AlarmTimeWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Alarm Time Setting</source>
        <translation>警報時間設定</translation>
    </message>
    <message>
        <source>Alarm time:</source>
        <translation>警報時間：</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Clear time</source>
        <translation>清除時間</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_IODetectWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>IO Dection Setting</source>
        <translation>I/O偵測設定</translation>
    </message>
    <message>
        <source>I/O setting:</source>
        <translation>I/O設定：</translation>
    </message>
    <message>
        <source>IO Check</source>
        <translation>I/O偵測</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>感測器類型：</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>常開</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>常閉</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_LinkageAlarmWnd</name>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Linkage Alarm Setting</source>
        <translation>連動警報設定</translation>
    </message>
    <message>
        <source>Send picture to E-mail when receive alarm.</source>
        <translation>警報時傳送圖片到電子郵件</translation>
    </message>
    <message>
        <source>E-mail setting</source>
        <translation>電子郵件設定</translation>
    </message>
    <message>
        <source>Send picture to FTP server when receive alarm.</source>
        <translation>警報時上傳圖片到FTP伺服器</translation>
    </message>
    <message>
        <source>FTP setting</source>
        <translation>FTP設定</translation>
    </message>
    <message>
        <source>Send video to FTP server when receive alarm.</source>
        <translation>警報時上傳錄影到FTP伺服器</translation>
    </message>
    <message>
        <source>Send picture to memory when receive alarm.</source>
        <translation>警報時儲存圖片到記憶卡</translation>
    </message>
    <message>
        <source>Send video to memory when receive alarm.</source>
        <translation>警報時儲存錄影到記憶卡</translation>
    </message>
    <message>
        <source>Linkage I/O output when receive alarm.</source>
        <translation>警報時連動I/O輸出</translation>
    </message>
    <message>
        <source>Output time:</source>
        <translation>輸出時長：</translation>
    </message>
    <message>
        <source>second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Linkage preset bit when receive alarm.</source>
        <translation>警報時連動預置點</translation>
    </message>
    <message>
        <source>Preset bit:</source>
        <translation>預置點：</translation>
    </message>
    <message>
        <source>Linkage speaker when receive alarm.</source>
        <translation>警報時連動喇叭</translation>
    </message>
    <message>
        <source>Time length:</source>
        <translation>時長：</translation>
    </message>
    <message>
        <source>Trigger linkage alarm method</source>
        <translation>連動警報觸發方式</translation>
    </message>
    <message>
        <source>Alone Trigger</source>
        <translation>單獨觸發</translation>
    </message>
    <message>
        <source>Combination Trigger</source>
        <translation>組合觸發</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_MontionDetectWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Motion Dectect Setting</source>
        <translation>移動偵測設定</translation>
    </message>
    <message>
        <source>Window1</source>
        <translation>區域1</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>靈敏度：</translation>
    </message>
    <message>
        <source>Window2</source>
        <translation>區域2</translation>
    </message>
    <message>
        <source>Window3</source>
        <translation>區域3</translation>
    </message>
    <message>
        <source>Window4</source>
        <translation>區域4</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_TemperDectectWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Temperature Dectect Setting</source>
        <translation>溫度偵測設定</translation>
    </message>
    <message>
        <source>Temperature alarm check:</source>
        <translation>溫度警報偵測：</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Lower than:</source>
        <translation>低於：</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Higher than:</source>
        <translation>高於：</translation>
    </message>
    <message>
        <source>Humidity Alarm Check:</source>
        <translation>濕度警報偵測：</translation>
    </message>
    <message>
        <source>Always Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Always Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source> Lower than:</source>
        <translation> 低於：</translation>
    </message>
    <message>
        <source>%RH</source>
        <translation>%RH</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_VoiceDectectWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Voice Dectect Setting</source>
        <translation>聲音偵測設定</translation>
    </message>
    <message>
        <source>Voice detect:</source>
        <translation>聲音偵測：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Voice detect sensitivity:</source>
        <translation>聲音偵測靈敏度：</translation>
    </message>
</context>
<context>
    <name>ZQ_AddDeviceDlg</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Camera name:</source>
        <translation>攝影機名稱：</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Camera type:</source>
        <translation>攝影機類型：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Camera group:</source>
        <translation>攝影機群組：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>區域網路搜尋</translation>
    </message>
    <message>
        <source>DID(P2P)</source>
        <translation>DID(P2P)</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Add Devices</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>非P2P</translation>
    </message>
    <message>
        <source>DDNS/IP</source>
        <translation>DDNS/IP</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>DID</translation>
    </message>
    <message>
        <source>user name cannot be empty!</source>
        <translation>使用者名稱不可為空！</translation>
    </message>
    <message>
        <source>input did invalid!</source>
        <translation>輸入的DID無效！</translation>
    </message>
    <message>
        <source>IP input invalid!</source>
        <translation>輸入的IP無效！</translation>
    </message>
    <message>
        <source>input camera name invalid!</source>
        <translation>輸入的攝影機名稱無效！</translation>
    </message>
    <message>
        <source>Save failed for the device already exists!</source>
        <translation>儲存失敗，裝置已存在！</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <source>Save Success, Do you want close the dialog?</source>
        <translation>儲存成功，是否關閉對話方塊？</translation>
    </message>
    <message>
        <source>()</source>
        <translation>()</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>記住密碼</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>系統韌體版本：</translation>
    </message>
    <message>
        <source>App firmware version:</source>
        <translation>應用程式韌體版本：</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP位址：</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>HTTP連接埠：</translation>
    </message>
    <message>
        <source>Mac address:</source>
        <translation>MAC位址：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>閘道：</translation>
    </message>
    <message>
        <source>DNS1:</source>
        <translation>DNS1：</translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation>DNS2：</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>DID Create QR</source>
        <translation>產生DID QR碼</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>修改IP</translation>
    </message>
    <message>
        <source>Auto get IP address</source>
        <translation>自動取得IP位址</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>HTTP連接埠：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Port input invalid!</source>
        <translation>輸入的連接埠無效！</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP位址</translation>
    </message>
    <message>
        <source>Http port</source>
        <translation>HTTP連接埠</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC位址</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP位址</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP連接埠</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC位址</translation>
    </message>
    <message>
        <source>Do you sure to setting the device information?</source>
        <translation>確定要修改裝置資訊嗎？</translation>
    </message>
    <message>
        <source>Subnet mask input invalid!</source>
        <translation>輸入的子網路遮罩無效！</translation>
    </message>
    <message>
        <source>Gateway input invalid!</source>
        <translation>輸入的閘道無效！</translation>
    </message>
    <message>
        <source>DNS input invalid!</source>
        <translation>輸入的DNS無效！</translation>
    </message>
    <message>
        <source>Succeed!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>No initialized!</source>
        <translation>尚未初始化！</translation>
    </message>
    <message>
        <source>param invalid!</source>
        <translation>參數無效！</translation>
    </message>
    <message>
        <source>Username or password wrong!</source>
        <translation>使用者名稱或密碼錯誤！</translation>
    </message>
    <message>
        <source>Need authentication!</source>
        <translation>需要驗證！</translation>
    </message>
    <message>
        <source>No net adapter!</source>
        <translation>沒有網路介面卡！</translation>
    </message>
    <message>
        <source>Get adapter failed!</source>
        <translation>取得網路介面卡失敗！</translation>
    </message>
    <message>
        <source>Create sockect failed!</source>
        <translation>建立通訊端失敗！</translation>
    </message>
    <message>
        <source>Set up the device information failed!</source>
        <translation>設定裝置資訊失敗！</translation>
    </message>
    <message>
        <source>Successfully set up the device information!</source>
        <translation>設定裝置資訊成功！</translation>
    </message>
    <message>
        <source>Set up information successfully!</source>
        <translation>設定資訊成功！</translation>
    </message>
    <message>
        <source>Device is restarting...,Please try again later.</source>
        <translation>裝置正在重新啟動，請稍後再試。</translation>
    </message>
</context>
<context>
    <name>ZQ_AddUserInfoDlg</name>
    <message>
        <source>Add User</source>
        <translation>新增使用者</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>角色：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>訪客</translation>
    </message>
</context>
<context>
    <name>ZQ_AppManager</name>
    <message>
        <source>Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利文</translation>
    </message>
    <message>
        <source>Janpanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Tradition Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>狀態未知</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>連線失敗</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>Invalid ID</source>
        <translation>無效的ID</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>連線逾時</translation>
    </message>
    <message>
        <source>Username or password error</source>
        <translation>使用者名稱或密碼錯誤</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>無效的應用程式</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>超過使用者上限</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This program is running already.</source>
        <translation>程式已在執行中。</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_AudioSetWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>視訊編碼</translation>
    </message>
    <message>
        <source>Picture  rate:</source>
        <translation>影像速率：</translation>
    </message>
    <message>
        <source>First Stream Settings</source>
        <translation>主串流設定</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>影格率：</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>位元率：</translation>
    </message>
    <message>
        <source>Rate Control:</source>
        <translation>位元率控制：</translation>
    </message>
    <message>
        <source>Sound Open:</source>
        <translation>音訊開關：</translation>
    </message>
    <message>
        <source>Second Stream Settings</source>
        <translation>子串流設定</translation>
    </message>
    <message>
        <source>Third Stream Settings</source>
        <translation>第三串流設定</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Audio Set</source>
        <translation>音訊設定</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>音訊設定</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>音訊編碼：</translation>
    </message>
    <message>
        <source>Microphone volume:</source>
        <translation>麥克風音量：</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>喇叭音量：</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Overlay device name:</source>
        <translation>疊加裝置名稱：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Overlay device time:</source>
        <translation>疊加裝置時間：</translation>
    </message>
    <message>
        <source>Overlay temperature:</source>
        <translation>疊加溫度：</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <translation>夜視</translation>
    </message>
    <message>
        <source>Switch Model:</source>
        <translation>切換模式：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Switch the brightness:</source>
        <translation>切換亮度：</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Manually:</source>
        <translation>手動：</translation>
    </message>
    <message>
        <source>Night model</source>
        <translation>夜間模式</translation>
    </message>
    <message>
        <source>Day model</source>
        <translation>日間模式</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>定時</translation>
    </message>
    <message>
        <source>Night time:</source>
        <translation>夜間時段：</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_DDNSSetWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Dynamic DNS Settings</source>
        <translation>動態DNS設定</translation>
    </message>
    <message>
        <source>Manufacturer dynamic DNS</source>
        <translation>廠商動態DNS</translation>
    </message>
    <message>
        <source>DDNS sevice:</source>
        <translation>DDNS服務：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>DDNS :</source>
        <translation>DDNS：</translation>
    </message>
    <message>
        <source>Third party dynamic DNS</source>
        <translation>第三方動態DNS</translation>
    </message>
    <message>
        <source>Dynamic DNS sevice</source>
        <translation>動態DNS服務</translation>
    </message>
    <message>
        <source>Dynamic DNS server:</source>
        <translation>動態DNS伺服器：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_DeviceInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>裝置狀態</translation>
    </message>
    <message>
        <source>Current Visitor number:</source>
        <translation>目前訪客數：</translation>
    </message>
    <message>
        <source>Network Status:</source>
        <translation>網路狀態：</translation>
    </message>
    <message>
        <source>SD/TF Record Status:</source>
        <translation>SD/TF卡錄影狀態：</translation>
    </message>
    <message>
        <source>SD/TF Status:</source>
        <translation>SD/TF卡狀態：</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC位址：</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID：</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>System Firm Version:</source>
        <translation>系統韌體版本：</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>P2P版本：</translation>
    </message>
    <message>
        <source>P2P Build Time:</source>
        <translation>P2P建置時間：</translation>
    </message>
    <message>
        <source>Current visitor number:</source>
        <translation>目前訪客數：</translation>
    </message>
    <message>
        <source>Network status:</source>
        <translation>網路狀態：</translation>
    </message>
    <message>
        <source>Memory card recording status:</source>
        <translation>記憶卡錄影狀態：</translation>
    </message>
    <message>
        <source>Memory card status:</source>
        <translation>記憶卡狀態：</translation>
    </message>
    <message>
        <source>MAC address:</source>
        <translation>MAC位址：</translation>
    </message>
    <message>
        <source>LAN IP address:</source>
        <translation>區域網路IP位址：</translation>
    </message>
    <message>
        <source>WAN IP address:</source>
        <translation>外部IP位址：</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>系統韌體版本：</translation>
    </message>
    <message>
        <source>P2P version:</source>
        <translation>P2P版本：</translation>
    </message>
    <message>
        <source>P2P bulid time:</source>
        <translation>P2P建置時間：</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_NetworkSetWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Auto get</source>
        <translation>自動取得</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP位址：</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>預設閘道：</translation>
    </message>
    <message>
        <source>DDNS1:</source>
        <translation>DDNS1：</translation>
    </message>
    <message>
        <source>DDNS2:</source>
        <translation>DDNS2：</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>HTTP連接埠：</translation>
    </message>
    <message>
        <source>Port mapping:</source>
        <translation>連接埠對應：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>RTSP check:</source>
        <translation>RTSP驗證：</translation>
    </message>
    <message>
        <source>RTSP port:</source>
        <translation>RTSP連接埠：</translation>
    </message>
    <message>
        <source>Omvif</source>
        <translation>ONVIF</translation>
    </message>
    <message>
        <source>Omvif setting:</source>
        <translation>ONVIF設定：</translation>
    </message>
    <message>
        <source>Omvif check:</source>
        <translation>ONVIF驗證：</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_OtherSetWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>OSD Setting</source>
        <translation>OSD設定</translation>
    </message>
    <message>
        <source>OSD Settting</source>
        <translation>OSD設定</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Overlay name</source>
        <translation>疊加名稱</translation>
    </message>
    <message>
        <source>Overlay time</source>
        <translation>疊加時間</translation>
    </message>
    <message>
        <source>Display temperature and humidity</source>
        <translation>顯示溫濕度</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>音訊設定</translation>
    </message>
    <message>
        <source>Mic volume:</source>
        <translation>麥克風音量：</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>喇叭音量：</translation>
    </message>
    <message>
        <source>AC Frequency</source>
        <translation>電源頻率</translation>
    </message>
    <message>
        <source>AC frequency:</source>
        <translation>電源頻率：</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>維護</translation>
    </message>
    <message>
        <source>Reboot camera</source>
        <translation>重新啟動攝影機</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>還原為預設值</translation>
    </message>
    <message>
        <source>Setting camera information failed!</source>
        <translation>設定攝影機資訊失敗！</translation>
    </message>
    <message>
        <source>Are you sure to reboot camera?</source>
        <translation>確定要重新啟動攝影機嗎？</translation>
    </message>
    <message>
        <source>Are you sure to reset camera to default param?</source>
        <translation>確定要將攝影機還原為預設參數嗎？</translation>
    </message>
    <message>
        <source>Set up successfully!</source>
        <translation>設定成功！</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_SDCardSetWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>SD/TF card management</source>
        <translation>SD/TF卡管理</translation>
    </message>
    <message>
        <source>SD/TF card status:</source>
        <translation>SD/TF卡狀態：</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>總容量：</translation>
    </message>
    <message>
        <source>Surplus capacity:</source>
        <translation>剩餘容量：</translation>
    </message>
    <message>
        <source>Find SD/TF record</source>
        <translation>搜尋SD/TF卡錄影</translation>
    </message>
    <message>
        <source>Find SD/TF picture</source>
        <translation>搜尋SD/TF卡圖片</translation>
    </message>
    <message>
        <source>If you insert a 64GB above capacity card, please use the formatting features, the SD/ TF card format, and then view the SD/ TF Card status.</source>
        <translation>如果插入的是64GB以上容量的記憶卡，請先使用格式化功能格式化SD/TF卡，再查看SD/TF卡狀態。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Format SD/TF card</source>
        <translation>格式化SD/TF卡</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>SD/TF卡錄影</translation>
    </message>
    <message>
        <source>SD/TF Plan Record</source>
        <translation>SD/TF卡排程錄影</translation>
    </message>
    <message>
        <source>Plan record:</source>
        <translation>排程錄影：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Record file time:</source>
        <translation>錄影檔案時長：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes</source>
        <translation>錄影時長可設定為2到15分鐘</translation>
    </message>
    <message>
        <source>Video stream:</source>
        <translation>視訊串流：</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>已插入</translation>
    </message>
    <message>
        <source>No Insert</source>
        <translation>未插入</translation>
    </message>
    <message>
        <source>Do you sure to format memory card?</source>
        <translation>確定要格式化記憶卡嗎？</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes!</source>
        <translation>錄影時長可設定為2到15分鐘！</translation>
    </message>
    <message>
        <source>Set memory card information failed!</source>
        <translation>設定記憶卡資訊失敗！</translation>
    </message>
    <message>
        <source>Set memory card information succced!</source>
        <translation>設定記憶卡資訊成功！</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_TimeSetWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>時間設定</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>目前時間：</translation>
    </message>
    <message>
        <source>TimeZone setting:</source>
        <translation>時區設定：</translation>
    </message>
    <message>
        <source>Automatic synchronize with PC:</source>
        <translation>自動與電腦同步：</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Open NTP Server</source>
        <translation>啟用NTP伺服器</translation>
    </message>
    <message>
        <source>NTP server:</source>
        <translation>NTP伺服器：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Set datetime information failed!</source>
        <translation>設定日期時間資訊失敗！</translation>
    </message>
    <message>
        <source>Set datetime information succeed!</source>
        <translation>設定日期時間資訊成功！</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>使用者設定</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>角色：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>訪客</translation>
    </message>
    <message>
        <source>Current Login User</source>
        <translation>目前登入使用者</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>使用者類型</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>login user</source>
        <translation>登入使用者</translation>
    </message>
    <message>
        <source>user name cannot be empty!</source>
        <translation>使用者名稱不可為空！</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>使用者名稱超過最大字元數！</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>使用者名稱不可包含字元：</translation>
    </message>
    <message>
        <source>The password cannot be empty!</source>
        <translation>密碼不可為空！</translation>
    </message>
    <message>
        <source>More than the maximum number of users.</source>
        <translation>超過使用者數量上限。</translation>
    </message>
    <message>
        <source>Are you sure to delete the user?</source>
        <translation>確定要刪除此使用者嗎？</translation>
    </message>
    <message>
        <source>Current user can&apos;t be deleted!</source>
        <translation>無法刪除目前使用者！</translation>
    </message>
    <message>
        <source>Set user information failed!</source>
        <translation>設定使用者資訊失敗！</translation>
    </message>
    <message>
        <source>Edit user information succeed!</source>
        <translation>編輯使用者資訊成功！</translation>
    </message>
    <message>
        <source>Edit user information failed!</source>
        <translation>編輯使用者資訊失敗！</translation>
    </message>
    <message>
        <source>Delete user information succeed!</source>
        <translation>刪除使用者資訊成功！</translation>
    </message>
    <message>
        <source>Delete user information failed!</source>
        <translation>刪除使用者資訊失敗！</translation>
    </message>
    <message>
        <source>Add user information succeed!</source>
        <translation>新增使用者資訊成功！</translation>
    </message>
    <message>
        <source>Add user information failed!</source>
        <translation>新增使用者資訊失敗！</translation>
    </message>
    <message>
        <source>Set user information succeed!</source>
        <translation>設定使用者資訊成功！</translation>
    </message>
    <message>
        <source>Device is rebooting, please wait a moment!</source>
        <translation>裝置正在重新啟動，請稍候！</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_WiFiSetWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>WiFi Setting</source>
        <translation>WiFi設定</translation>
    </message>
    <message>
        <source>WiFi search list:</source>
        <translation>WiFi搜尋清單：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Open WiFi:</source>
        <translation>啟用WiFi：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID：</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>安全性：</translation>
    </message>
    <message>
        <source>Encrypt:</source>
        <translation>網路模式：</translation>
    </message>
    <message>
        <source>WiFi password:</source>
        <translation>WiFi密碼：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>WEP-NONE</source>
        <translation>WEP-NONE</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-PSK AES</source>
        <translation>WPA-PSK AES</translation>
    </message>
    <message>
        <source>WPA-PSK TKIP</source>
        <translation>WPA-PSK TKIP</translation>
    </message>
    <message>
        <source>WPA2-PSK AES</source>
        <translation>WPA2-PSK AES</translation>
    </message>
    <message>
        <source>WPA2-PSK TKIP</source>
        <translation>WPA2-PSK TKIP</translation>
    </message>
    <message>
        <source>infra</source>
        <translation>infra</translation>
    </message>
    <message>
        <source>adhoc</source>
        <translation>adhoc</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation>加密類型</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>訊號強度</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID不可為空！</translation>
    </message>
    <message>
        <source>The WiFi SSID exceeds the maximum number of characters!</source>
        <translation>WiFi SSID超過最大字元數！</translation>
    </message>
    <message>
        <source>The WiFi SSID cannot contain charracter:</source>
        <translation>WiFi SSID不可包含字元：</translation>
    </message>
    <message>
        <source>Test WiFi failed!</source>
        <translation>WiFi測試失敗！</translation>
    </message>
    <message>
        <source>Set WiFi information failed!</source>
        <translation>設定WiFi資訊失敗！</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>加密類型</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>訊號強度</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Test WiFi success!</source>
        <translation>WiFi測試成功！</translation>
    </message>
    <message>
        <source>Set WiFi information to success!</source>
        <translation>設定WiFi資訊成功！</translation>
    </message>
    <message>
        <source>Device rebooting,please wait a moment!</source>
        <translation>裝置正在重新啟動，請稍候！</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAdvanceSetDlg</name>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>時間設定</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>使用者設定</translation>
    </message>
    <message>
        <source>WiFi Set</source>
        <translation>WiFi設定</translation>
    </message>
    <message>
        <source>SD/TF Set</source>
        <translation>SD/TF卡設定</translation>
    </message>
    <message>
        <source>Other Set</source>
        <translation>其他設定</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAlarmSetDlg</name>
    <message>
        <source>Alarm Settings</source>
        <translation>警報設定</translation>
    </message>
    <message>
        <source>Temperature lower limit</source>
        <translation>溫度下限</translation>
    </message>
    <message>
        <source>Temperature upper limit</source>
        <translation>溫度上限</translation>
    </message>
    <message>
        <source>Humidity lower limit</source>
        <translation>濕度下限</translation>
    </message>
    <message>
        <source>Humidity upper limit</source>
        <translation>濕度上限</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1必須介於%2到%3之間。</translation>
    </message>
    <message>
        <source>Alarm setting failed!</source>
        <translation>警報設定失敗！</translation>
    </message>
    <message>
        <source>The alarm setting is successful!</source>
        <translation>警報設定成功！</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>I/O Detect</source>
        <translation>I/O偵測</translation>
    </message>
    <message>
        <source>Temperature Detect</source>
        <translation>溫度偵測</translation>
    </message>
    <message>
        <source>Voice Detect</source>
        <translation>聲音偵測</translation>
    </message>
    <message>
        <source>Linkage Alarm</source>
        <translation>連動警報</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>警報時間</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>DDNS/IP:</source>
        <translation>DDNS/IP：</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>HTTP連接埠：</translation>
    </message>
    <message>
        <source>Device type:</source>
        <translation>裝置類型：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>編輯裝置</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>非P2P</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>DID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Username is invalid!</source>
        <translation>使用者名稱無效！</translation>
    </message>
    <message>
        <source>Device name is invalid!</source>
        <translation>裝置名稱無效！</translation>
    </message>
    <message>
        <source>DID is invalid!</source>
        <translation>DID無效！</translation>
    </message>
    <message>
        <source>IP is invalid!</source>
        <translation>IP無效！</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>使用者名稱超過最大字元數！</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>密碼超過最大字元數！</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>使用者名稱不可包含字元：</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>密碼不可包含字元：</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <source>Save device succeed!</source>
        <translation>儲存裝置成功！</translation>
    </message>
    <message>
        <source>Do you sure to delete the device?</source>
        <translation>確定要刪除此裝置嗎？</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>刪除失敗！</translation>
    </message>
</context>
<context>
    <name>ZQ_EmailSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Sender Information</source>
        <translation>寄件者資訊</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>帳號：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>伺服器：</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>伺服器連接埠：</translation>
    </message>
    <message>
        <source>Security type:</source>
        <translation>安全類型：</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>寄件者信箱：</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>收件者資訊</translation>
    </message>
    <message>
        <source>E-mail topic:</source>
        <translation>郵件主旨：</translation>
    </message>
    <message>
        <source>E-mail content:</source>
        <translation>郵件內容：</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>收件者1：</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>收件者2：</translation>
    </message>
    <message>
        <source>Test E-mail</source>
        <translation>測試郵件</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Email Setting</source>
        <translation>電子郵件設定</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>無</translation>
    </message>
    <message>
        <source>SSL/TSL</source>
        <translation>SSL/TLS</translation>
    </message>
    <message>
        <source>STARTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>使用者名稱超過最大字元數！</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>使用者名稱不可包含字元：</translation>
    </message>
    <message>
        <source>Set E-mail information failed!</source>
        <translation>設定電子郵件資訊失敗！</translation>
    </message>
    <message>
        <source>Please input valid E-mail Server port!</source>
        <translation>請輸入有效的郵件伺服器連接埠！</translation>
    </message>
    <message>
        <source>Testing!</source>
        <translation>正在測試！</translation>
    </message>
    <message>
        <source>Testing... Please wait a moment.</source>
        <translation>正在測試...請稍候。</translation>
    </message>
    <message>
        <source>Set E-mail information succeed!</source>
        <translation>設定電子郵件資訊成功！</translation>
    </message>
    <message>
        <source>Test E-mail succeed!</source>
        <translation>測試郵件傳送成功！</translation>
    </message>
    <message>
        <source>Test E-mail failed for error!</source>
        <translation>測試郵件傳送失敗！</translation>
    </message>
    <message>
        <source>Test E-mail failed for connect error!</source>
        <translation>測試郵件失敗：連線錯誤！</translation>
    </message>
    <message>
        <source>Test E-mail failed for authroize error!</source>
        <translation>測試郵件失敗：驗證錯誤！</translation>
    </message>
    <message>
        <source>Test E-mail failed for testing!</source>
        <translation>測試郵件失敗：測試進行中！</translation>
    </message>
    <message>
        <source>Test E-mail failed!</source>
        <translation>測試郵件失敗！</translation>
    </message>
</context>
<context>
    <name>ZQ_FTPSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>FTP Sever Setting</source>
        <translation>FTP伺服器設定</translation>
    </message>
    <message>
        <source>FTP server address:</source>
        <translation>FTP伺服器位址：</translation>
    </message>
    <message>
        <source>FTP server port:</source>
        <translation>FTP伺服器連接埠：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路徑：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation>FTP設定</translation>
    </message>
    <message>
        <source>Please input valid FTP port!</source>
        <translation>請輸入有效的FTP連接埠！</translation>
    </message>
    <message>
        <source>FTP information setting failed!</source>
        <translation>FTP資訊設定失敗！</translation>
    </message>
    <message>
        <source>FTP information is set successfully!</source>
        <translation>FTP資訊設定成功！</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalPlanRecordDlg</name>
    <message>
        <source>Record Setting</source>
        <translation>錄影設定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Record name</source>
        <translation>錄影名稱</translation>
    </message>
    <message>
        <source>Create time</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>Please choose one item!</source>
        <translation>請選擇一個項目！</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <source>Please choose one item!!</source>
        <translation>請選擇一個項目！</translation>
    </message>
    <message>
        <source>Are you sure to delete the information?</source>
        <translation>確定要刪除此資訊嗎？</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>刪除失敗！</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Record name:</source>
        <translation>錄影名稱：</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>時間設定</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>File name invalid!</source>
        <translation>檔案名稱無效！</translation>
    </message>
    <message>
        <source>Failed to save for the same record exists!</source>
        <translation>儲存失敗，已存在相同的錄影排程！</translation>
    </message>
    <message>
        <source>Saved Successfully!</source>
        <translation>儲存成功！</translation>
    </message>
    <message>
        <source>Save Failed!!</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <source>Save Succeed!!</source>
        <translation>儲存成功！</translation>
    </message>
    <message>
        <source>Successfully deleted!</source>
        <translation>刪除成功！</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalSetWnd</name>
    <message>
        <source>Base Setting</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Auto play all camera when app start</source>
        <translation>程式啟動時自動播放所有攝影機</translation>
    </message>
    <message>
        <source>Need login when app start</source>
        <translation>程式啟動時需要登入</translation>
    </message>
    <message>
        <source>Lock screen and login password:</source>
        <translation>鎖定螢幕及登入密碼：</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>錄影設定</translation>
    </message>
    <message>
        <source>Record path:</source>
        <translation>錄影路徑：</translation>
    </message>
    <message>
        <source>Record time length:</source>
        <translation>錄影時長：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Rewrite record when disk less than</source>
        <translation>磁碟空間小於下列值時覆寫錄影</translation>
    </message>
    <message>
        <source>GB </source>
        <translation>GB </translation>
    </message>
    <message>
        <source>Stop record when disk less than</source>
        <translation>磁碟空間小於下列值時停止錄影</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>語言設定</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>其他設定</translation>
    </message>
    <message>
        <source>Video display mode:</source>
        <translation>影像顯示模式：</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>關於軟體</translation>
    </message>
    <message>
        <source>P2P SDK Version:</source>
        <translation>P2P SDK版本：</translation>
    </message>
    <message>
        <source>No P2P SDK Version:</source>
        <translation>非P2P SDK版本：</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message>
        <source>GPU Display</source>
        <translation>GPU顯示</translation>
    </message>
    <message>
        <source>No GPU Display</source>
        <translation>非GPU顯示</translation>
    </message>
    <message>
        <source>Save the information successfully!</source>
        <translation>資訊儲存成功！</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <source>Input password cannot be empty!</source>
        <translation>密碼不可為空！</translation>
    </message>
    <message>
        <source>Record path can&apos;t be empty!</source>
        <translation>錄影路徑不可為空！</translation>
    </message>
    <message>
        <source>Turn off the recording before changing the path!</source>
        <translation>請先停止錄影再變更路徑！</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>開啟目錄</translation>
    </message>
</context>
<context>
    <name>ZQ_LogWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>ZQ_LoginDlg</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Login failed, the username or password is error!</source>
        <translation>登入失敗，使用者名稱或密碼錯誤！</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayDlg</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Local Record Player</source>
        <translation>本機錄影播放器</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>目錄: %1
檔案: %2
檔案@2x: %3
尺寸: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;無&gt;</translation>
    </message>
    <message>
        <source>Current is the first file!</source>
        <translation>目前已是第一個檔案！</translation>
    </message>
    <message>
        <source>Current is the last file!</source>
        <translation>目前已是最後一個檔案！</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayerWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>播放錄影失敗！</translation>
    </message>
</context>
<context>
    <name>ZQ_MapWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>分頁 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>分頁 2</translation>
    </message>
    <message>
        <source>Please Login Orvixnet Cloud!</source>
        <translation>請登入Orvixnet雲端！</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>register Orvixnet</source>
        <translation>註冊Orvixnet</translation>
    </message>
    <message>
        <source>Choose Map:</source>
        <translation>選擇地圖：</translation>
    </message>
    <message>
        <source>Auto Connect and play video when alarm trigger</source>
        <translation>警報觸發時自動連線並播放影像</translation>
    </message>
    <message>
        <source>Pop Tips when alarm trigger</source>
        <translation>警報觸發時彈出提示</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
</context>
<context>
    <name>ZQ_MonitorTopWgt</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>ZQ_PlayBackWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Local record</source>
        <translation>本機錄影</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>媒體類型</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>SD/TF卡錄影</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>錄影類型</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Please choose one device!</source>
        <translation>請選擇一個裝置！</translation>
    </message>
</context>
<context>
    <name>ZQ_RGBVideoPlayer</name>
    <message>
        <source>Start or stop video</source>
        <translation>開始/停止影像</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Start or stop record</source>
        <translation>開始/停止錄影</translation>
    </message>
    <message>
        <source>Start or stop listen</source>
        <translation>開始/停止監聽</translation>
    </message>
    <message>
        <source>Start or stop talk</source>
        <translation>開始/停止對講</translation>
    </message>
    <message>
        <source>Start or stop infrate</source>
        <translation>開啟/關閉紅外線</translation>
    </message>
    <message>
        <source>Horizontal mirror flip</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Vertical mirror flip</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Switch the resolution</source>
        <translation>切換解析度</translation>
    </message>
    <message>
        <source>Turn on intercom successfully!</source>
        <translation>開啟對講成功！</translation>
    </message>
    <message>
        <source>Open the intercom failed because someone is using it!</source>
        <translation>開啟對講失敗，對講正在被他人使用！</translation>
    </message>
    <message>
        <source>Open the intercom failed because of an unknown error!</source>
        <translation>開啟對講失敗，未知錯誤！</translation>
    </message>
    <message>
        <source>Manually record</source>
        <translation>手動錄影</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>喇叭</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>快照儲存成功！</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>快照儲存失敗！</translation>
    </message>
</context>
<context>
    <name>ZQ_SettingsFrame</name>
    <message>
        <source>Camera is offline</source>
        <translation>攝影機離線</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>密碼超過最大字元數！</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>密碼不可包含字元：</translation>
    </message>
</context>
<context>
    <name>ZQ_ShowBigImageDlg</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Local Picture</source>
        <translation>本機圖片</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>無法載入 %1: %2</translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;, %2x%3, Depth: %4</source>
        <translation>已開啟「%1」，%2x%3，色彩深度: %4</translation>
    </message>
    <message>
        <source>Current file is the first picture!</source>
        <translation>目前已是第一張圖片！</translation>
    </message>
    <message>
        <source>Current file is the last picture!</source>
        <translation>目前已是最後一張圖片！</translation>
    </message>
</context>
<context>
    <name>ZQ_TimerWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>2016-5-18</source>
        <translation>2016-5-18</translation>
    </message>
</context>
<context>
    <name>ZQ_WatchVideoWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>新增攝影機</translation>
    </message>
    <message>
        <source>&lt;h1&gt; %1 &lt;/h1&gt;</source>
        <translation>&lt;h1&gt; %1 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>You lock screen succeed!</source>
        <translation>鎖定螢幕成功！</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</source>
        <translation>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</translation>
    </message>
    <message>
        <source>You need input password when you operate the app next time</source>
        <translation>下次操作程式時需要輸入密碼</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>新增攝影機</translation>
    </message>
    <message>
        <source>One screen</source>
        <translation>單畫面</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>四畫面</translation>
    </message>
    <message>
        <source>Nine screen</source>
        <translation>九畫面</translation>
    </message>
    <message>
        <source>Swicth more screen</source>
        <translation>切換多畫面</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>The Camera is Playing!</source>
        <translation>此攝影機正在播放！</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>重新命名群組</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>刪除群組</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新群組</translation>
    </message>
    <message>
        <source>Add group failed!</source>
        <translation>新增群組失敗！</translation>
    </message>
    <message>
        <source>Can not delete the default group!</source>
        <translation>無法刪除預設群組！</translation>
    </message>
    <message>
        <source>Are you sure to delete the group?</source>
        <translation>確定要刪除此群組嗎？</translation>
    </message>
</context>
<context>
    <name>fileview</name>
    <message>
        <source>Widget</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>複製檔案</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
</TS>
