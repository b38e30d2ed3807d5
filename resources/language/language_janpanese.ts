<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CDeviceListWgt</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeRow</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>CGroupRowWgt</name>
    <message>
        <source>P2P Device</source>
        <translation>P2Pデバイス</translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation>IPデバイス</translation>
    </message>
    <message>
        <source>Default P2P Group</source>
        <translation>デフォルトP2Pグループ</translation>
    </message>
    <message>
        <source>Default IP Group</source>
        <translation>デフォルトIPグループ</translation>
    </message>
    <message>
        <source>Please input valid group name!</source>
        <translation>有効なグループ名を入力してください。</translation>
    </message>
    <message>
        <source>Editing group infomation failed!</source>
        <translation>グループ情報の編集に失敗しました。</translation>
    </message>
    <message>
        <source>Successfully edit group infomation!</source>
        <translation>グループ情報を編集しました。</translation>
    </message>
</context>
<context>
    <name>CPictureViewer</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>&amp;Add Images...</source>
        <translation>画像を追加(&amp;A)...</translation>
    </message>
    <message>
        <source>Add &amp;Sample Images...</source>
        <translation>サンプル画像を追加(&amp;S)...</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>すべて削除(&amp;R)</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>フォルダーを表示</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Show Big...</source>
        <translation>拡大表示(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>項目を選択してください。</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>選択した項目を削除しますか？</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>フォルダー: %1
ファイル: %2
ファイル@2x: %3
サイズ: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
</context>
<context>
    <name>CSDRecordItem</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>11111</source>
        <translation>11111</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ダウンロード</translation>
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
        <translation>フォーム</translation>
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
        <translation>デジタル時計</translation>
    </message>
</context>
<context>
    <name>MP4PlayerWnd</name>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Color Options...</source>
        <translation>色の設定...</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>サービスを利用できません</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayerオブジェクトに有効なサービスがありません。
メディアサービスのプラグインがインストールされているか確認してください。</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>再生が停止しました</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>バッファリング中 %4%</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Color Options</source>
        <translation>色の設定</translation>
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
        <translation>再生</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>ライブ映像</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>録画再生</translation>
    </message>
    <message>
        <source>Local settings</source>
        <translation>ローカル設定</translation>
    </message>
    <message>
        <source>Plan record</source>
        <translation>スケジュール録画</translation>
    </message>
    <message>
        <source>Plan record settings</source>
        <translation>スケジュール録画設定</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>画面ロック</translation>
    </message>
    <message>
        <source>All connnected devices will be played automatically.</source>
        <translation>接続済みのすべてのデバイスを自動再生します。</translation>
    </message>
    <message>
        <source>Are you sure to quit app?</source>
        <translation>アプリを終了しますか？</translation>
    </message>
</context>
<context>
    <name>PMBQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>%1 のQRコードを作成</translation>
    </message>
</context>
<context>
    <name>PMBWaitDialog</name>
    <message>
        <source>Remain</source>
        <translation>残り</translation>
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
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
</context>
<context>
    <name>WCustomMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WTipsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>cance</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>Remain %1 seconds</source>
        <translation>残り %1 秒</translation>
    </message>
</context>
<context>
    <name>ZQImage</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordListWgt</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>すべて削除(&amp;R)</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>フォルダーを表示</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>項目を選択してください。</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>選択した項目を削除しますか？</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>保存先の選択</translation>
    </message>
    <message>
        <source>Image (*.jpg *.png *.bmp)</source>
        <translation>画像 (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1</source>
        <translation>画像を %1 に保存できませんでした</translation>
    </message>
    <message>
        <source>Save  &amp;S</source>
        <translation>保存  &amp;S</translation>
    </message>
    <message>
        <source>Quit  &amp;Q</source>
        <translation>終了  &amp;Q</translation>
    </message>
</context>
<context>
    <name>ZQMP4PlayerDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
</context>
<context>
    <name>ZQSDCardRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>File: %1
Begin: %2
End: %3</source>
        <translation>ファイル: %1
開始: %2
終了: %3</translation>
    </message>
    <message>
        <source>Current is the last page!</source>
        <translation>最後のページです。</translation>
    </message>
    <message>
        <source>Current is the first page!</source>
        <translation>最初のページです。</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>Camera is offline</source>
        <translation>カメラがオフラインです</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>動画の再生に失敗しました。</translation>
    </message>
    <message>
        <source>Current file is the first video!</source>
        <translation>最初の動画です。</translation>
    </message>
    <message>
        <source>Current file is the last video!</source>
        <translation>最後の動画です。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Show list</source>
        <translation>リストを表示</translation>
    </message>
    <message>
        <source>Hide list</source>
        <translation>リストを隠す</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>スナップショットを保存しました。</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>スナップショットの保存に失敗しました。</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Play next video</source>
        <translation>次の動画を再生</translation>
    </message>
    <message>
        <source>Play previous video</source>
        <translation>前の動画を再生</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>スナップショット</translation>
    </message>
</context>
<context>
    <name>ZQVideoWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_AlarmTimeWnd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Alarm Time Setting</source>
        <translation>アラーム時間設定</translation>
    </message>
    <message>
        <source>Alarm time:</source>
        <translation>アラーム時間：</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>常時</translation>
    </message>
    <message>
        <source>Clear time</source>
        <translation>時間をクリア</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_IODetectWnd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>IO Dection Setting</source>
        <translation>I/O検知設定</translation>
    </message>
    <message>
        <source>I/O setting:</source>
        <translation>I/O設定：</translation>
    </message>
    <message>
        <source>IO Check</source>
        <translation>I/O検知</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>センサー種別：</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>常時開</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>常時閉</translation>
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
        <translation>なし</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Linkage Alarm Setting</source>
        <translation>アラーム連動設定</translation>
    </message>
    <message>
        <source>Send picture to E-mail when receive alarm.</source>
        <translation>アラーム発生時に画像をメール送信する</translation>
    </message>
    <message>
        <source>E-mail setting</source>
        <translation>メール設定</translation>
    </message>
    <message>
        <source>Send picture to FTP server when receive alarm.</source>
        <translation>アラーム発生時に画像をFTPサーバーへ送信する</translation>
    </message>
    <message>
        <source>FTP setting</source>
        <translation>FTP設定</translation>
    </message>
    <message>
        <source>Send video to FTP server when receive alarm.</source>
        <translation>アラーム発生時に動画をFTPサーバーへ送信する</translation>
    </message>
    <message>
        <source>Send picture to memory when receive alarm.</source>
        <translation>アラーム発生時に画像をメモリーカードに保存する</translation>
    </message>
    <message>
        <source>Send video to memory when receive alarm.</source>
        <translation>アラーム発生時に動画をメモリーカードに保存する</translation>
    </message>
    <message>
        <source>Linkage I/O output when receive alarm.</source>
        <translation>アラーム発生時にI/O出力を連動する</translation>
    </message>
    <message>
        <source>Output time:</source>
        <translation>出力時間：</translation>
    </message>
    <message>
        <source>second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Linkage preset bit when receive alarm.</source>
        <translation>アラーム発生時にプリセット位置へ移動する</translation>
    </message>
    <message>
        <source>Preset bit:</source>
        <translation>プリセット：</translation>
    </message>
    <message>
        <source>Linkage speaker when receive alarm.</source>
        <translation>アラーム発生時にスピーカーを連動する</translation>
    </message>
    <message>
        <source>Time length:</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>Trigger linkage alarm method</source>
        <translation>連動アラームのトリガー方式</translation>
    </message>
    <message>
        <source>Alone Trigger</source>
        <translation>単独トリガー</translation>
    </message>
    <message>
        <source>Combination Trigger</source>
        <translation>組み合わせトリガー</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_MontionDetectWnd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Motion Dectect Setting</source>
        <translation>動体検知設定</translation>
    </message>
    <message>
        <source>Window1</source>
        <translation>エリア1</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>感度：</translation>
    </message>
    <message>
        <source>Window2</source>
        <translation>エリア2</translation>
    </message>
    <message>
        <source>Window3</source>
        <translation>エリア3</translation>
    </message>
    <message>
        <source>Window4</source>
        <translation>エリア4</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Temperature Dectect Setting</source>
        <translation>温度検知設定</translation>
    </message>
    <message>
        <source>Temperature alarm check:</source>
        <translation>温度アラーム検知：</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Lower than:</source>
        <translation>下限：</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Higher than:</source>
        <translation>上限：</translation>
    </message>
    <message>
        <source>Humidity Alarm Check:</source>
        <translation>湿度アラーム検知：</translation>
    </message>
    <message>
        <source>Always Open</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Always Close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source> Lower than:</source>
        <translation> 下限：</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Voice Dectect Setting</source>
        <translation>音声検知設定</translation>
    </message>
    <message>
        <source>Voice detect:</source>
        <translation>音声検知：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Voice detect sensitivity:</source>
        <translation>音声検知感度：</translation>
    </message>
</context>
<context>
    <name>ZQ_AddDeviceDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Camera name:</source>
        <translation>カメラ名：</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>Camera type:</source>
        <translation>カメラ種別：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Camera group:</source>
        <translation>カメラグループ：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>LAN検索</translation>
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
        <translation>デバイスの追加</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>P2Pなし</translation>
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
        <translation>ユーザー名を入力してください。</translation>
    </message>
    <message>
        <source>input did invalid!</source>
        <translation>DIDが無効です。</translation>
    </message>
    <message>
        <source>IP input invalid!</source>
        <translation>IPアドレスが無効です。</translation>
    </message>
    <message>
        <source>input camera name invalid!</source>
        <translation>カメラ名が無効です。</translation>
    </message>
    <message>
        <source>Save failed for the device already exists!</source>
        <translation>デバイスが既に存在するため保存できません。</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>保存に失敗しました。</translation>
    </message>
    <message>
        <source>Save Success, Do you want close the dialog?</source>
        <translation>保存しました。ダイアログを閉じますか？</translation>
    </message>
    <message>
        <source>()</source>
        <translation>()</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>システムファームウェア：</translation>
    </message>
    <message>
        <source>App firmware version:</source>
        <translation>アプリファームウェア：</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IPアドレス：</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>HTTPポート：</translation>
    </message>
    <message>
        <source>Mac address:</source>
        <translation>MACアドレス：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>ゲートウェイ：</translation>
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
        <translation>サブネットマスク：</translation>
    </message>
    <message>
        <source>DID Create QR</source>
        <translation>DIDのQRコード作成</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>IP変更</translation>
    </message>
    <message>
        <source>Auto get IP address</source>
        <translation>IPアドレスを自動取得</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>HTTPポート：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Port input invalid!</source>
        <translation>ポートが無効です。</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Http port</source>
        <translation>HTTPポート</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MACアドレス</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTPポート</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MACアドレス</translation>
    </message>
    <message>
        <source>Do you sure to setting the device information?</source>
        <translation>デバイス情報を変更しますか？</translation>
    </message>
    <message>
        <source>Subnet mask input invalid!</source>
        <translation>サブネットマスクが無効です。</translation>
    </message>
    <message>
        <source>Gateway input invalid!</source>
        <translation>ゲートウェイが無効です。</translation>
    </message>
    <message>
        <source>DNS input invalid!</source>
        <translation>DNSが無効です。</translation>
    </message>
    <message>
        <source>Succeed!</source>
        <translation>成功しました。</translation>
    </message>
    <message>
        <source>No initialized!</source>
        <translation>初期化されていません。</translation>
    </message>
    <message>
        <source>param invalid!</source>
        <translation>パラメーターが無効です。</translation>
    </message>
    <message>
        <source>Username or password wrong!</source>
        <translation>ユーザー名またはパスワードが違います。</translation>
    </message>
    <message>
        <source>Need authentication!</source>
        <translation>認証が必要です。</translation>
    </message>
    <message>
        <source>No net adapter!</source>
        <translation>ネットワークアダプターがありません。</translation>
    </message>
    <message>
        <source>Get adapter failed!</source>
        <translation>ネットワークアダプターの取得に失敗しました。</translation>
    </message>
    <message>
        <source>Create sockect failed!</source>
        <translation>ソケットの作成に失敗しました。</translation>
    </message>
    <message>
        <source>Set up the device information failed!</source>
        <translation>デバイス情報の設定に失敗しました。</translation>
    </message>
    <message>
        <source>Successfully set up the device information!</source>
        <translation>デバイス情報を設定しました。</translation>
    </message>
    <message>
        <source>Set up information successfully!</source>
        <translation>設定しました。</translation>
    </message>
    <message>
        <source>Device is restarting...,Please try again later.</source>
        <translation>デバイスを再起動しています。しばらくしてから再試行してください。</translation>
    </message>
</context>
<context>
    <name>ZQ_AddUserInfoDlg</name>
    <message>
        <source>Add User</source>
        <translation>ユーザー追加</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>権限：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>オペレーター</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>ゲスト</translation>
    </message>
</context>
<context>
    <name>ZQ_AppManager</name>
    <message>
        <source>Chinese</source>
        <translation>中国語(簡体字)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>ハンガリー語</translation>
    </message>
    <message>
        <source>Janpanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Tradition Chinese</source>
        <translation>中国語(繁体字)</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>状態不明</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>初期化中</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>接続失敗</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Invalid ID</source>
        <translation>無効なID</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>接続タイムアウト</translation>
    </message>
    <message>
        <source>Username or password error</source>
        <translation>ユーザー名またはパスワードが違います</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>無効なアプリ</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>最大ユーザー数超過</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>This program is running already.</source>
        <translation>このプログラムは既に起動しています。</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_AudioSetWnd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>映像コーデック</translation>
    </message>
    <message>
        <source>Picture  rate:</source>
        <translation>画像レート：</translation>
    </message>
    <message>
        <source>First Stream Settings</source>
        <translation>メインストリーム設定</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解像度：</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>フレームレート：</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>ビットレート：</translation>
    </message>
    <message>
        <source>Rate Control:</source>
        <translation>レート制御：</translation>
    </message>
    <message>
        <source>Sound Open:</source>
        <translation>音声：</translation>
    </message>
    <message>
        <source>Second Stream Settings</source>
        <translation>サブストリーム設定</translation>
    </message>
    <message>
        <source>Third Stream Settings</source>
        <translation>第3ストリーム設定</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Audio Set</source>
        <translation>音声設定</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>音声設定</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>音声コーデック：</translation>
    </message>
    <message>
        <source>Microphone volume:</source>
        <translation>マイク音量：</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>スピーカー音量：</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>デバイス名：</translation>
    </message>
    <message>
        <source>Overlay device name:</source>
        <translation>デバイス名を表示：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Overlay device time:</source>
        <translation>時刻を表示：</translation>
    </message>
    <message>
        <source>Overlay temperature:</source>
        <translation>温度を表示：</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <translation>ナイトビジョン</translation>
    </message>
    <message>
        <source>Switch Model:</source>
        <translation>切替モード：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Switch the brightness:</source>
        <translation>切替明るさ：</translation>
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
        <translation>夜間モード</translation>
    </message>
    <message>
        <source>Day model</source>
        <translation>昼間モード</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Night time:</source>
        <translation>夜間時間帯：</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Dynamic DNS Settings</source>
        <translation>ダイナミックDNS設定</translation>
    </message>
    <message>
        <source>Manufacturer dynamic DNS</source>
        <translation>メーカーDDNS</translation>
    </message>
    <message>
        <source>DDNS sevice:</source>
        <translation>DDNSサービス：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>DDNS :</source>
        <translation>DDNS：</translation>
    </message>
    <message>
        <source>Third party dynamic DNS</source>
        <translation>サードパーティーDDNS</translation>
    </message>
    <message>
        <source>Dynamic DNS sevice</source>
        <translation>ダイナミックDNSサービス</translation>
    </message>
    <message>
        <source>Dynamic DNS server:</source>
        <translation>ダイナミックDNSサーバー：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_DeviceInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>デバイスの状態</translation>
    </message>
    <message>
        <source>Current Visitor number:</source>
        <translation>現在の接続数：</translation>
    </message>
    <message>
        <source>Network Status:</source>
        <translation>ネットワーク状態：</translation>
    </message>
    <message>
        <source>SD/TF Record Status:</source>
        <translation>SD/TF録画状態：</translation>
    </message>
    <message>
        <source>SD/TF Status:</source>
        <translation>SD/TF状態：</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MACアドレス：</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID：</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>System Firm Version:</source>
        <translation>システムファームウェア：</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>P2Pバージョン：</translation>
    </message>
    <message>
        <source>P2P Build Time:</source>
        <translation>P2Pビルド日時：</translation>
    </message>
    <message>
        <source>Current visitor number:</source>
        <translation>現在の接続数：</translation>
    </message>
    <message>
        <source>Network status:</source>
        <translation>ネットワーク状態：</translation>
    </message>
    <message>
        <source>Memory card recording status:</source>
        <translation>メモリーカード録画状態：</translation>
    </message>
    <message>
        <source>Memory card status:</source>
        <translation>メモリーカード状態：</translation>
    </message>
    <message>
        <source>MAC address:</source>
        <translation>MACアドレス：</translation>
    </message>
    <message>
        <source>LAN IP address:</source>
        <translation>LAN IPアドレス：</translation>
    </message>
    <message>
        <source>WAN IP address:</source>
        <translation>WAN IPアドレス：</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>システムファームウェア：</translation>
    </message>
    <message>
        <source>P2P version:</source>
        <translation>P2Pバージョン：</translation>
    </message>
    <message>
        <source>P2P bulid time:</source>
        <translation>P2Pビルド日時：</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_NetworkSetWnd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Auto get</source>
        <translation>自動取得</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IPアドレス：</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>サブネットマスク：</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>デフォルトゲートウェイ：</translation>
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
        <translation>HTTPポート：</translation>
    </message>
    <message>
        <source>Port mapping:</source>
        <translation>ポートマッピング：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>RTSP check:</source>
        <translation>RTSP認証：</translation>
    </message>
    <message>
        <source>RTSP port:</source>
        <translation>RTSPポート：</translation>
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
        <translation>ONVIF認証：</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_OtherSetWnd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>デバイス名：</translation>
    </message>
    <message>
        <source>Overlay name</source>
        <translation>名前を表示</translation>
    </message>
    <message>
        <source>Overlay time</source>
        <translation>時刻を表示</translation>
    </message>
    <message>
        <source>Display temperature and humidity</source>
        <translation>温度と湿度を表示</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>音声設定</translation>
    </message>
    <message>
        <source>Mic volume:</source>
        <translation>マイク音量：</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>スピーカー音量：</translation>
    </message>
    <message>
        <source>AC Frequency</source>
        <translation>電源周波数</translation>
    </message>
    <message>
        <source>AC frequency:</source>
        <translation>電源周波数：</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Reboot camera</source>
        <translation>カメラを再起動</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>初期設定に戻す</translation>
    </message>
    <message>
        <source>Setting camera information failed!</source>
        <translation>カメラ情報の設定に失敗しました。</translation>
    </message>
    <message>
        <source>Are you sure to reboot camera?</source>
        <translation>カメラを再起動しますか？</translation>
    </message>
    <message>
        <source>Are you sure to reset camera to default param?</source>
        <translation>カメラを初期設定に戻しますか？</translation>
    </message>
    <message>
        <source>Set up successfully!</source>
        <translation>設定しました。</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_SDCardSetWnd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>SD/TF card management</source>
        <translation>SD/TFカード管理</translation>
    </message>
    <message>
        <source>SD/TF card status:</source>
        <translation>SD/TFカード状態：</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>総容量：</translation>
    </message>
    <message>
        <source>Surplus capacity:</source>
        <translation>空き容量：</translation>
    </message>
    <message>
        <source>Find SD/TF record</source>
        <translation>SD/TF録画を検索</translation>
    </message>
    <message>
        <source>Find SD/TF picture</source>
        <translation>SD/TF画像を検索</translation>
    </message>
    <message>
        <source>If you insert a 64GB above capacity card, please use the formatting features, the SD/ TF card format, and then view the SD/ TF Card status.</source>
        <translation>64GBを超える容量のカードを挿入した場合は、フォーマット機能でSD/TFカードをフォーマットしてから、SD/TFカードの状態を確認してください。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Format SD/TF card</source>
        <translation>SD/TFカードをフォーマット</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>SD/TFカード録画</translation>
    </message>
    <message>
        <source>SD/TF Plan Record</source>
        <translation>SD/TFスケジュール録画</translation>
    </message>
    <message>
        <source>Plan record:</source>
        <translation>スケジュール録画：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Record file time:</source>
        <translation>録画ファイル長：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes</source>
        <translation>録画時間は2～15分で設定できます</translation>
    </message>
    <message>
        <source>Video stream:</source>
        <translation>映像ストリーム：</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入済み</translation>
    </message>
    <message>
        <source>No Insert</source>
        <translation>未挿入</translation>
    </message>
    <message>
        <source>Do you sure to format memory card?</source>
        <translation>メモリーカードをフォーマットしますか？</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes!</source>
        <translation>録画時間は2～15分で設定できます。</translation>
    </message>
    <message>
        <source>Set memory card information failed!</source>
        <translation>メモリーカード情報の設定に失敗しました。</translation>
    </message>
    <message>
        <source>Set memory card information succced!</source>
        <translation>メモリーカード情報を設定しました。</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_TimeSetWnd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>時刻設定</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>現在時刻：</translation>
    </message>
    <message>
        <source>TimeZone setting:</source>
        <translation>タイムゾーン：</translation>
    </message>
    <message>
        <source>Automatic synchronize with PC:</source>
        <translation>PCと自動同期：</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Open NTP Server</source>
        <translation>NTPサーバーを有効化</translation>
    </message>
    <message>
        <source>NTP server:</source>
        <translation>NTPサーバー：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Set datetime information failed!</source>
        <translation>日時の設定に失敗しました。</translation>
    </message>
    <message>
        <source>Set datetime information succeed!</source>
        <translation>日時を設定しました。</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>権限：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>オペレーター</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>ゲスト</translation>
    </message>
    <message>
        <source>Current Login User</source>
        <translation>現在のログインユーザー</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>ユーザー種別</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>login user</source>
        <translation>ログイン中</translation>
    </message>
    <message>
        <source>user name cannot be empty!</source>
        <translation>ユーザー名を入力してください。</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>ユーザー名が最大文字数を超えています。</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>ユーザー名に使用できない文字：</translation>
    </message>
    <message>
        <source>The password cannot be empty!</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>More than the maximum number of users.</source>
        <translation>最大ユーザー数を超えています。</translation>
    </message>
    <message>
        <source>Are you sure to delete the user?</source>
        <translation>このユーザーを削除しますか？</translation>
    </message>
    <message>
        <source>Current user can&apos;t be deleted!</source>
        <translation>現在のユーザーは削除できません。</translation>
    </message>
    <message>
        <source>Set user information failed!</source>
        <translation>ユーザー情報の設定に失敗しました。</translation>
    </message>
    <message>
        <source>Edit user information succeed!</source>
        <translation>ユーザー情報を編集しました。</translation>
    </message>
    <message>
        <source>Edit user information failed!</source>
        <translation>ユーザー情報の編集に失敗しました。</translation>
    </message>
    <message>
        <source>Delete user information succeed!</source>
        <translation>ユーザー情報を削除しました。</translation>
    </message>
    <message>
        <source>Delete user information failed!</source>
        <translation>ユーザー情報の削除に失敗しました。</translation>
    </message>
    <message>
        <source>Add user information succeed!</source>
        <translation>ユーザー情報を追加しました。</translation>
    </message>
    <message>
        <source>Add user information failed!</source>
        <translation>ユーザー情報の追加に失敗しました。</translation>
    </message>
    <message>
        <source>Set user information succeed!</source>
        <translation>ユーザー情報を設定しました。</translation>
    </message>
    <message>
        <source>Device is rebooting, please wait a moment!</source>
        <translation>デバイスを再起動しています。しばらくお待ちください。</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_WiFiSetWnd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>WiFi Setting</source>
        <translation>Wi-Fi設定</translation>
    </message>
    <message>
        <source>WiFi search list:</source>
        <translation>Wi-Fi検索リスト：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Open WiFi:</source>
        <translation>Wi-Fi有効：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID：</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>セキュリティ：</translation>
    </message>
    <message>
        <source>Encrypt:</source>
        <translation>ネットワークモード：</translation>
    </message>
    <message>
        <source>WiFi password:</source>
        <translation>Wi-Fiパスワード：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>暗号化方式</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>信号強度</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSIDを入力してください。</translation>
    </message>
    <message>
        <source>The WiFi SSID exceeds the maximum number of characters!</source>
        <translation>Wi-Fi SSIDが最大文字数を超えています。</translation>
    </message>
    <message>
        <source>The WiFi SSID cannot contain charracter:</source>
        <translation>Wi-Fi SSIDに使用できない文字：</translation>
    </message>
    <message>
        <source>Test WiFi failed!</source>
        <translation>Wi-Fiテストに失敗しました。</translation>
    </message>
    <message>
        <source>Set WiFi information failed!</source>
        <translation>Wi-Fi情報の設定に失敗しました。</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>暗号化方式</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>信号強度</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Test WiFi success!</source>
        <translation>Wi-Fiテストに成功しました。</translation>
    </message>
    <message>
        <source>Set WiFi information to success!</source>
        <translation>Wi-Fi情報を設定しました。</translation>
    </message>
    <message>
        <source>Device rebooting,please wait a moment!</source>
        <translation>デバイスを再起動しています。しばらくお待ちください。</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAdvanceSetDlg</name>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>時刻設定</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>WiFi Set</source>
        <translation>Wi-Fi設定</translation>
    </message>
    <message>
        <source>SD/TF Set</source>
        <translation>SD/TF設定</translation>
    </message>
    <message>
        <source>Other Set</source>
        <translation>その他の設定</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAlarmSetDlg</name>
    <message>
        <source>Alarm Settings</source>
        <translation>アラーム設定</translation>
    </message>
    <message>
        <source>Temperature lower limit</source>
        <translation>温度下限</translation>
    </message>
    <message>
        <source>Temperature upper limit</source>
        <translation>温度上限</translation>
    </message>
    <message>
        <source>Humidity lower limit</source>
        <translation>湿度下限</translation>
    </message>
    <message>
        <source>Humidity upper limit</source>
        <translation>湿度上限</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1は%2～%3の範囲で指定してください。</translation>
    </message>
    <message>
        <source>Alarm setting failed!</source>
        <translation>アラームの設定に失敗しました。</translation>
    </message>
    <message>
        <source>The alarm setting is successful!</source>
        <translation>アラームを設定しました。</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>動体検知</translation>
    </message>
    <message>
        <source>I/O Detect</source>
        <translation>I/O検知</translation>
    </message>
    <message>
        <source>Temperature Detect</source>
        <translation>温度検知</translation>
    </message>
    <message>
        <source>Voice Detect</source>
        <translation>音声検知</translation>
    </message>
    <message>
        <source>Linkage Alarm</source>
        <translation>アラーム連動</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>アラーム時間</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>デバイス名：</translation>
    </message>
    <message>
        <source>DDNS/IP:</source>
        <translation>DDNS/IP：</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>HTTPポート：</translation>
    </message>
    <message>
        <source>Device type:</source>
        <translation>デバイス種別：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>グループ：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>デバイスの編集</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>P2Pなし</translation>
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
        <translation>ユーザー名が無効です。</translation>
    </message>
    <message>
        <source>Device name is invalid!</source>
        <translation>デバイス名が無効です。</translation>
    </message>
    <message>
        <source>DID is invalid!</source>
        <translation>DIDが無効です。</translation>
    </message>
    <message>
        <source>IP is invalid!</source>
        <translation>IPが無効です。</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>ユーザー名が最大文字数を超えています。</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>パスワードが最大文字数を超えています。</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>ユーザー名に使用できない文字：</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>パスワードに使用できない文字：</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>保存に失敗しました。</translation>
    </message>
    <message>
        <source>Save device succeed!</source>
        <translation>デバイスを保存しました。</translation>
    </message>
    <message>
        <source>Do you sure to delete the device?</source>
        <translation>このデバイスを削除しますか？</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>削除に失敗しました。</translation>
    </message>
</context>
<context>
    <name>ZQ_EmailSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Sender Information</source>
        <translation>送信者情報</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>アカウント：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>サーバー：</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>サーバーポート：</translation>
    </message>
    <message>
        <source>Security type:</source>
        <translation>セキュリティ：</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>送信元メール：</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>受信者情報</translation>
    </message>
    <message>
        <source>E-mail topic:</source>
        <translation>件名：</translation>
    </message>
    <message>
        <source>E-mail content:</source>
        <translation>本文：</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>受信者1：</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>受信者2：</translation>
    </message>
    <message>
        <source>Test E-mail</source>
        <translation>テストメール</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Email Setting</source>
        <translation>メール設定</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>なし</translation>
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
        <translation>ユーザー名が最大文字数を超えています。</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>ユーザー名に使用できない文字：</translation>
    </message>
    <message>
        <source>Set E-mail information failed!</source>
        <translation>メール情報の設定に失敗しました。</translation>
    </message>
    <message>
        <source>Please input valid E-mail Server port!</source>
        <translation>有効なメールサーバーのポートを入力してください。</translation>
    </message>
    <message>
        <source>Testing!</source>
        <translation>テスト中です。</translation>
    </message>
    <message>
        <source>Testing... Please wait a moment.</source>
        <translation>テスト中...しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Set E-mail information succeed!</source>
        <translation>メール情報を設定しました。</translation>
    </message>
    <message>
        <source>Test E-mail succeed!</source>
        <translation>テストメールを送信しました。</translation>
    </message>
    <message>
        <source>Test E-mail failed for error!</source>
        <translation>テストメールの送信に失敗しました。</translation>
    </message>
    <message>
        <source>Test E-mail failed for connect error!</source>
        <translation>テストメール失敗：接続エラー</translation>
    </message>
    <message>
        <source>Test E-mail failed for authroize error!</source>
        <translation>テストメール失敗：認証エラー</translation>
    </message>
    <message>
        <source>Test E-mail failed for testing!</source>
        <translation>テストメール失敗：テスト実行中</translation>
    </message>
    <message>
        <source>Test E-mail failed!</source>
        <translation>テストメールに失敗しました。</translation>
    </message>
</context>
<context>
    <name>ZQ_FTPSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>FTP Sever Setting</source>
        <translation>FTPサーバー設定</translation>
    </message>
    <message>
        <source>FTP server address:</source>
        <translation>FTPサーバーアドレス：</translation>
    </message>
    <message>
        <source>FTP server port:</source>
        <translation>FTPサーバーポート：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation>FTP設定</translation>
    </message>
    <message>
        <source>Please input valid FTP port!</source>
        <translation>有効なFTPポートを入力してください。</translation>
    </message>
    <message>
        <source>FTP information setting failed!</source>
        <translation>FTP情報の設定に失敗しました。</translation>
    </message>
    <message>
        <source>FTP information is set successfully!</source>
        <translation>FTP情報を設定しました。</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalPlanRecordDlg</name>
    <message>
        <source>Record Setting</source>
        <translation>録画設定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Record name</source>
        <translation>録画名</translation>
    </message>
    <message>
        <source>Create time</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Please choose one item!</source>
        <translation>項目を選択してください。</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>保存に失敗しました。</translation>
    </message>
    <message>
        <source>Please choose one item!!</source>
        <translation>項目を選択してください。</translation>
    </message>
    <message>
        <source>Are you sure to delete the information?</source>
        <translation>この情報を削除しますか？</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>削除に失敗しました。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Record name:</source>
        <translation>録画名：</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>時刻設定</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>File name invalid!</source>
        <translation>ファイル名が無効です。</translation>
    </message>
    <message>
        <source>Failed to save for the same record exists!</source>
        <translation>同じ録画スケジュールが既に存在するため保存できません。</translation>
    </message>
    <message>
        <source>Saved Successfully!</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Save Failed!!</source>
        <translation>保存に失敗しました。</translation>
    </message>
    <message>
        <source>Save Succeed!!</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Successfully deleted!</source>
        <translation>削除しました。</translation>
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
        <translation>起動時にすべてのカメラを自動再生</translation>
    </message>
    <message>
        <source>Need login when app start</source>
        <translation>起動時にログインが必要</translation>
    </message>
    <message>
        <source>Lock screen and login password:</source>
        <translation>画面ロック/ログインパスワード：</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>録画設定</translation>
    </message>
    <message>
        <source>Record path:</source>
        <translation>録画保存先：</translation>
    </message>
    <message>
        <source>Record time length:</source>
        <translation>録画時間：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Rewrite record when disk less than</source>
        <translation>ディスク空き容量が次を下回ると上書き</translation>
    </message>
    <message>
        <source>GB </source>
        <translation>GB </translation>
    </message>
    <message>
        <source>Stop record when disk less than</source>
        <translation>ディスク空き容量が次を下回ると録画停止</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>言語設定</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語：</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Video display mode:</source>
        <translation>映像表示モード：</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>ソフトウェア情報</translation>
    </message>
    <message>
        <source>P2P SDK Version:</source>
        <translation>P2P SDKバージョン：</translation>
    </message>
    <message>
        <source>No P2P SDK Version:</source>
        <translation>非P2P SDKバージョン：</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語(簡体字)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>GPU Display</source>
        <translation>GPU表示</translation>
    </message>
    <message>
        <source>No GPU Display</source>
        <translation>非GPU表示</translation>
    </message>
    <message>
        <source>Save the information successfully!</source>
        <translation>設定を保存しました。</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>保存に失敗しました。</translation>
    </message>
    <message>
        <source>Input password cannot be empty!</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Record path can&apos;t be empty!</source>
        <translation>録画保存先を指定してください。</translation>
    </message>
    <message>
        <source>Turn off the recording before changing the path!</source>
        <translation>録画を停止してから保存先を変更してください。</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>ZQ_LogWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>ZQ_LoginDlg</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Login failed, the username or password is error!</source>
        <translation>ログインに失敗しました。ユーザー名またはパスワードが違います。</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Local Record Player</source>
        <translation>ローカル録画プレーヤー</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>フォルダー: %1
ファイル: %2
ファイル@2x: %3
サイズ: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message>
        <source>Current is the first file!</source>
        <translation>最初のファイルです。</translation>
    </message>
    <message>
        <source>Current is the last file!</source>
        <translation>最後のファイルです。</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayerWnd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>動画の再生に失敗しました。</translation>
    </message>
</context>
<context>
    <name>ZQ_MapWnd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>タブ 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>タブ 2</translation>
    </message>
    <message>
        <source>Please Login Orvixnet Cloud!</source>
        <translation>Orvixnetクラウドにログインしてください。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>register Orvixnet</source>
        <translation>Orvixnetに登録</translation>
    </message>
    <message>
        <source>Choose Map:</source>
        <translation>地図の選択：</translation>
    </message>
    <message>
        <source>Auto Connect and play video when alarm trigger</source>
        <translation>アラーム発生時に自動接続して映像を再生</translation>
    </message>
    <message>
        <source>Pop Tips when alarm trigger</source>
        <translation>アラーム発生時に通知を表示</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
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
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>ZQ_PlayBackWnd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Local record</source>
        <translation>ローカル録画</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>メディア種別</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>SD/TFカード録画</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>録画種別</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Please choose one device!</source>
        <translation>デバイスを選択してください。</translation>
    </message>
</context>
<context>
    <name>ZQ_RGBVideoPlayer</name>
    <message>
        <source>Start or stop video</source>
        <translation>映像の開始/停止</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Start or stop record</source>
        <translation>録画の開始/停止</translation>
    </message>
    <message>
        <source>Start or stop listen</source>
        <translation>音声モニターの開始/停止</translation>
    </message>
    <message>
        <source>Start or stop talk</source>
        <translation>通話の開始/停止</translation>
    </message>
    <message>
        <source>Start or stop infrate</source>
        <translation>赤外線のオン/オフ</translation>
    </message>
    <message>
        <source>Horizontal mirror flip</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Vertical mirror flip</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Switch the resolution</source>
        <translation>解像度の切替</translation>
    </message>
    <message>
        <source>Turn on intercom successfully!</source>
        <translation>通話を開始しました。</translation>
    </message>
    <message>
        <source>Open the intercom failed because someone is using it!</source>
        <translation>他のユーザーが使用中のため通話を開始できません。</translation>
    </message>
    <message>
        <source>Open the intercom failed because of an unknown error!</source>
        <translation>不明なエラーのため通話を開始できません。</translation>
    </message>
    <message>
        <source>Manually record</source>
        <translation>手動録画</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>スナップショットを保存しました。</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>スナップショットの保存に失敗しました。</translation>
    </message>
</context>
<context>
    <name>ZQ_SettingsFrame</name>
    <message>
        <source>Camera is offline</source>
        <translation>カメラがオフラインです</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>パスワードが最大文字数を超えています。</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>パスワードに使用できない文字：</translation>
    </message>
</context>
<context>
    <name>ZQ_ShowBigImageDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Local Picture</source>
        <translation>ローカル画像</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;, %2x%3, Depth: %4</source>
        <translation>「%1」を開きました、%2x%3、色深度: %4</translation>
    </message>
    <message>
        <source>Current file is the first picture!</source>
        <translation>最初の画像です。</translation>
    </message>
    <message>
        <source>Current file is the last picture!</source>
        <translation>最後の画像です。</translation>
    </message>
</context>
<context>
    <name>ZQ_TimerWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>カメラ追加</translation>
    </message>
    <message>
        <source>&lt;h1&gt; %1 &lt;/h1&gt;</source>
        <translation>&lt;h1&gt; %1 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>You lock screen succeed!</source>
        <translation>画面をロックしました。</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</source>
        <translation>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</translation>
    </message>
    <message>
        <source>You need input password when you operate the app next time</source>
        <translation>次回の操作時にパスワードの入力が必要です</translation>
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
        <translation>カメラ追加</translation>
    </message>
    <message>
        <source>One screen</source>
        <translation>1画面</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>4画面</translation>
    </message>
    <message>
        <source>Nine screen</source>
        <translation>9画面</translation>
    </message>
    <message>
        <source>Swicth more screen</source>
        <translation>多画面切替</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>The Camera is Playing!</source>
        <translation>このカメラは再生中です。</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>グループ追加</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>デバイス追加</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>グループ名の変更</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>グループ削除</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新しいグループ</translation>
    </message>
    <message>
        <source>Add group failed!</source>
        <translation>グループの追加に失敗しました。</translation>
    </message>
    <message>
        <source>Can not delete the default group!</source>
        <translation>デフォルトグループは削除できません。</translation>
    </message>
    <message>
        <source>Are you sure to delete the group?</source>
        <translation>このグループを削除しますか？</translation>
    </message>
</context>
<context>
    <name>fileview</name>
    <message>
        <source>Widget</source>
        <translation>ウィジェット</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>ファイルをコピー</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
</TS>
