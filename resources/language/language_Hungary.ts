<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>CDeviceListWgt</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeRow</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Részletek</translation>
    </message>
</context>
<context>
    <name>CGroupRowWgt</name>
    <message>
        <source>P2P Device</source>
        <translation>P2P-eszköz</translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation>IP-eszköz</translation>
    </message>
    <message>
        <source>Default P2P Group</source>
        <translation>Alap P2P-csoport</translation>
    </message>
    <message>
        <source>Default IP Group</source>
        <translation>Alap IP-csoport</translation>
    </message>
    <message>
        <source>Please input valid group name!</source>
        <translation>Adjon meg érvényes csoportnevet!</translation>
    </message>
    <message>
        <source>Editing group infomation failed!</source>
        <translation>A csoport módosítása sikertelen!</translation>
    </message>
    <message>
        <source>Successfully edit group infomation!</source>
        <translation>A csoport módosítva!</translation>
    </message>
</context>
<context>
    <name>CPictureViewer</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>&amp;Add Images...</source>
        <translation>Képek &amp;hozzáadása...</translation>
    </message>
    <message>
        <source>Add &amp;Sample Images...</source>
        <translation>&amp;Mintaképek hozzáadása...</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>Összes kép &amp;eltávolítása</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>Megjelenítés mappában</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Show Big...</source>
        <translation>&amp;Nagy nézet...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>Válasszon ki egy elemet.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>Biztosan törli a kijelölt elemeket?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Képek megnyitása</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>Mappa: %1
Fájl: %2
Fájl@2x: %3
Méret: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nincs&gt;</translation>
    </message>
</context>
<context>
    <name>CSDRecordItem</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>11111</source>
        <translation>11111</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Letöltés</translation>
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
        <translation>Űrlap</translation>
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
        <translation>Digitális óra</translation>
    </message>
</context>
<context>
    <name>MP4PlayerWnd</name>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Color Options...</source>
        <translation>Színbeállítások...</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>A szolgáltatás nem érhető el</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>A QMediaPlayer objektumnak nincs érvényes szolgáltatása.
Ellenőrizze, hogy a médiabővítmények telepítve vannak-e.</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Fájlok megnyitása</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>A lejátszás elakadt</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Pufferelés %4%</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontraszt</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Árnyalat</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Telítettség</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Color Options</source>
        <translation>Színbeállítások</translation>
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
        <translation>Élő kép</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>Élő videó</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Visszajátszás</translation>
    </message>
    <message>
        <source>Local settings</source>
        <translation>Helyi beállítások</translation>
    </message>
    <message>
        <source>Plan record</source>
        <translation>Ütemezett felvétel</translation>
    </message>
    <message>
        <source>Plan record settings</source>
        <translation>Felvételi ütemterv</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Képernyő zárolása</translation>
    </message>
    <message>
        <source>All connnected devices will be played automatically.</source>
        <translation>Minden csatlakoztatott eszköz automatikusan lejátszásra kerül.</translation>
    </message>
    <message>
        <source>Are you sure to quit app?</source>
        <translation>Biztosan kilép a programból?</translation>
    </message>
</context>
<context>
    <name>PMBQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>QR-kód ehhez: %1</translation>
    </message>
</context>
<context>
    <name>PMBWaitDialog</name>
    <message>
        <source>Remain</source>
        <translation>Még </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation> másodperc</translation>
    </message>
</context>
<context>
    <name>PlanRecordWgt</name>
    <message>
        <source>Saturday</source>
        <translation>Szombat</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Péntek</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Csütörtök</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Szerda</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Kedd</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Hétfő</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Vasárnap</translation>
    </message>
</context>
<context>
    <name>WCustomMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>cance</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>Remain %1 seconds</source>
        <translation>Még %1 másodperc</translation>
    </message>
</context>
<context>
    <name>ZQImage</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordListWgt</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Mindet kijelöl</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>Összes kép &amp;eltávolítása</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>Megjelenítés mappában</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lejátszás</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>Válasszon ki egy elemet.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>Biztosan törli a kijelölt elemeket?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Összes törlése</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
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
        <translation>Mappa kiválasztása</translation>
    </message>
    <message>
        <source>Image (*.jpg *.png *.bmp)</source>
        <translation>Kép (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1</source>
        <translation>A kép nem menthető ide: %1</translation>
    </message>
    <message>
        <source>Save  &amp;S</source>
        <translation>Mentés  &amp;S</translation>
    </message>
    <message>
        <source>Quit  &amp;Q</source>
        <translation>Kilépés  &amp;Q</translation>
    </message>
</context>
<context>
    <name>ZQMP4PlayerDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
</context>
<context>
    <name>ZQSDCardRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>File: %1
Begin: %2
End: %3</source>
        <translation>Fájl: %1
Kezdet: %2
Vége: %3</translation>
    </message>
    <message>
        <source>Current is the last page!</source>
        <translation>Ez az utolsó oldal!</translation>
    </message>
    <message>
        <source>Current is the first page!</source>
        <translation>Ez az első oldal!</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Camera is offline</source>
        <translation>A kamera offline</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>A videó lejátszása sikertelen!</translation>
    </message>
    <message>
        <source>Current file is the first video!</source>
        <translation>Ez az első videó!</translation>
    </message>
    <message>
        <source>Current file is the last video!</source>
        <translation>Ez az utolsó videó!</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Show list</source>
        <translation>Lista megjelenítése</translation>
    </message>
    <message>
        <source>Hide list</source>
        <translation>Lista elrejtése</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>Pillanatkép mentve!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>A pillanatkép mentése sikertelen!</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Első oldal</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Utolsó oldal</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Play next video</source>
        <translation>Következő videó</translation>
    </message>
    <message>
        <source>Play previous video</source>
        <translation>Előző videó</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>Pillanatkép</translation>
    </message>
</context>
<context>
    <name>ZQVideoWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_AlarmTimeWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Alarm Time Setting</source>
        <translation>Riasztási idő beállítása</translation>
    </message>
    <message>
        <source>Alarm time:</source>
        <translation>Riasztási idő:</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Teljes idő</translation>
    </message>
    <message>
        <source>Clear time</source>
        <translation>Idő törlése</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_IODetectWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>IO Dection Setting</source>
        <translation>I/O-érzékelés</translation>
    </message>
    <message>
        <source>I/O setting:</source>
        <translation>I/O-beállítás:</translation>
    </message>
    <message>
        <source>IO Check</source>
        <translation>I/O-ellenőrzés</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Érzékelő típusa:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>Alapesetben nyitott</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>Alapesetben zárt</translation>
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
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Linkage Alarm Setting</source>
        <translation>Kapcsolt riasztás</translation>
    </message>
    <message>
        <source>Send picture to E-mail when receive alarm.</source>
        <translation>Riasztáskor kép küldése e-mailben.</translation>
    </message>
    <message>
        <source>E-mail setting</source>
        <translation>E-mail beállítás</translation>
    </message>
    <message>
        <source>Send picture to FTP server when receive alarm.</source>
        <translation>Riasztáskor kép küldése FTP-szerverre.</translation>
    </message>
    <message>
        <source>FTP setting</source>
        <translation>FTP-beállítás</translation>
    </message>
    <message>
        <source>Send video to FTP server when receive alarm.</source>
        <translation>Riasztáskor videó küldése FTP-szerverre.</translation>
    </message>
    <message>
        <source>Send picture to memory when receive alarm.</source>
        <translation>Riasztáskor kép mentése a memóriába.</translation>
    </message>
    <message>
        <source>Send video to memory when receive alarm.</source>
        <translation>Riasztáskor videó mentése a memóriába.</translation>
    </message>
    <message>
        <source>Linkage I/O output when receive alarm.</source>
        <translation>Riasztáskor I/O-kimenet kapcsolása.</translation>
    </message>
    <message>
        <source>Output time:</source>
        <translation>Kimeneti idő:</translation>
    </message>
    <message>
        <source>second</source>
        <translation>másodperc</translation>
    </message>
    <message>
        <source>Linkage preset bit when receive alarm.</source>
        <translation>Riasztáskor ugrás a presetre.</translation>
    </message>
    <message>
        <source>Preset bit:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Linkage speaker when receive alarm.</source>
        <translation>Riasztáskor hangszóró bekapcsolása.</translation>
    </message>
    <message>
        <source>Time length:</source>
        <translation>Időtartam:</translation>
    </message>
    <message>
        <source>Trigger linkage alarm method</source>
        <translation>Kapcsolt riasztás indítási módja</translation>
    </message>
    <message>
        <source>Alone Trigger</source>
        <translation>Egyedi indítás</translation>
    </message>
    <message>
        <source>Combination Trigger</source>
        <translation>Kombinált indítás</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_MontionDetectWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Motion Dectect Setting</source>
        <translation>Mozgásérzékelés</translation>
    </message>
    <message>
        <source>Window1</source>
        <translation>Ablak1</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Érzékenység:</translation>
    </message>
    <message>
        <source>Window2</source>
        <translation>Ablak2</translation>
    </message>
    <message>
        <source>Window3</source>
        <translation>Ablak3</translation>
    </message>
    <message>
        <source>Window4</source>
        <translation>Ablak4</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_TemperDectectWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Temperature Dectect Setting</source>
        <translation>Hőmérséklet-érzékelés</translation>
    </message>
    <message>
        <source>Temperature alarm check:</source>
        <translation>Hőmérséklet-riasztás:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Lower than:</source>
        <translation>Kisebb, mint:</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Higher than:</source>
        <translation>Nagyobb, mint:</translation>
    </message>
    <message>
        <source>Humidity Alarm Check:</source>
        <translation>Páratartalom-riasztás:</translation>
    </message>
    <message>
        <source>Always Open</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Always Close</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source> Lower than:</source>
        <translation> Kisebb, mint:</translation>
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
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Voice Dectect Setting</source>
        <translation>Hangérzékelés</translation>
    </message>
    <message>
        <source>Voice detect:</source>
        <translation>Hangérzékelés:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Voice detect sensitivity:</source>
        <translation>Érzékenység:</translation>
    </message>
</context>
<context>
    <name>ZQ_AddDeviceDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>Camera name:</source>
        <translation>Kamera neve:</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Camera type:</source>
        <translation>Kamera típusa:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Camera group:</source>
        <translation>Kameracsoport:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>LAN-keresés</translation>
    </message>
    <message>
        <source>DID(P2P)</source>
        <translation>DID (P2P)</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Add Devices</source>
        <translation>Eszközök hozzáadása</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>Nincs P2P</translation>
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
        <translation>A felhasználónév nem lehet üres!</translation>
    </message>
    <message>
        <source>input did invalid!</source>
        <translation>Érvénytelen DID!</translation>
    </message>
    <message>
        <source>IP input invalid!</source>
        <translation>Érvénytelen IP!</translation>
    </message>
    <message>
        <source>input camera name invalid!</source>
        <translation>Érvénytelen kameranév!</translation>
    </message>
    <message>
        <source>Save failed for the device already exists!</source>
        <translation>Mentés sikertelen: az eszköz már létezik!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Mentés sikertelen!</translation>
    </message>
    <message>
        <source>Save Success, Do you want close the dialog?</source>
        <translation>Mentve. Bezárja az ablakot?</translation>
    </message>
    <message>
        <source>()</source>
        <translation>()</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Jelszó megjegyzése</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>Rendszer-firmware:</translation>
    </message>
    <message>
        <source>App firmware version:</source>
        <translation>Alkalmazás-firmware:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-cím:</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>HTTP-port:</translation>
    </message>
    <message>
        <source>Mac address:</source>
        <translation>MAC-cím:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Átjáró:</translation>
    </message>
    <message>
        <source>DNS1:</source>
        <translation>DNS1:</translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation>DNS2:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Alhálózati maszk:</translation>
    </message>
    <message>
        <source>DID Create QR</source>
        <translation>DID QR-kódja</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>IP módosítása</translation>
    </message>
    <message>
        <source>Auto get IP address</source>
        <translation>IP-cím automatikus lekérése</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>HTTP-port:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Port input invalid!</source>
        <translation>Érvénytelen port!</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Eszköz neve</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Http port</source>
        <translation>HTTP-port</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Sorozat</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Eszköz neve</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP-port</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>Do you sure to setting the device information?</source>
        <translation>Biztosan alkalmazza az eszköz beállításait?</translation>
    </message>
    <message>
        <source>Subnet mask input invalid!</source>
        <translation>Érvénytelen alhálózati maszk!</translation>
    </message>
    <message>
        <source>Gateway input invalid!</source>
        <translation>Érvénytelen átjáró!</translation>
    </message>
    <message>
        <source>DNS input invalid!</source>
        <translation>Érvénytelen DNS!</translation>
    </message>
    <message>
        <source>Succeed!</source>
        <translation>Sikeres!</translation>
    </message>
    <message>
        <source>No initialized!</source>
        <translation>Nincs inicializálva!</translation>
    </message>
    <message>
        <source>param invalid!</source>
        <translation>Érvénytelen paraméter!</translation>
    </message>
    <message>
        <source>Username or password wrong!</source>
        <translation>Hibás felhasználónév vagy jelszó!</translation>
    </message>
    <message>
        <source>Need authentication!</source>
        <translation>Hitelesítés szükséges!</translation>
    </message>
    <message>
        <source>No net adapter!</source>
        <translation>Nincs hálózati adapter!</translation>
    </message>
    <message>
        <source>Get adapter failed!</source>
        <translation>Az adapter lekérése sikertelen!</translation>
    </message>
    <message>
        <source>Create sockect failed!</source>
        <translation>A socket létrehozása sikertelen!</translation>
    </message>
    <message>
        <source>Set up the device information failed!</source>
        <translation>Az eszköz beállítása sikertelen!</translation>
    </message>
    <message>
        <source>Successfully set up the device information!</source>
        <translation>Az eszköz beállítva!</translation>
    </message>
    <message>
        <source>Set up information successfully!</source>
        <translation>Beállítás sikeres!</translation>
    </message>
    <message>
        <source>Device is restarting...,Please try again later.</source>
        <translation>Az eszköz újraindul, próbálja újra később.</translation>
    </message>
</context>
<context>
    <name>ZQ_AddUserInfoDlg</name>
    <message>
        <source>Add User</source>
        <translation>Új felhasználó</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Szerepkör:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Rendszergazda</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Vendég</translation>
    </message>
</context>
<context>
    <name>ZQ_AppManager</name>
    <message>
        <source>Chinese</source>
        <translation>Kínai</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Német</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreai</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugál</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Orosz</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Janpanese</source>
        <translation>Japán</translation>
    </message>
    <message>
        <source>Tradition Chinese</source>
        <translation>Hagyományos kínai</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>Ismeretlen állapot</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicializálás</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>Sikertelen csatlakozás</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Lecsatlakozva</translation>
    </message>
    <message>
        <source>Invalid ID</source>
        <translation>Érvénytelen ID</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>Időtúllépés</translation>
    </message>
    <message>
        <source>Username or password error</source>
        <translation>Hibás felhasználónév/jelszó</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>Érvénytelen alkalmazás</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>Túl sok felhasználó</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakozva</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tájékoztatás</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>This program is running already.</source>
        <translation>A program már fut.</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_AudioSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Videókodek</translation>
    </message>
    <message>
        <source>Picture  rate:</source>
        <translation>Képminőség:</translation>
    </message>
    <message>
        <source>First Stream Settings</source>
        <translation>Fő stream</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Felbontás:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Képkockasebesség:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Bitráta:</translation>
    </message>
    <message>
        <source>Rate Control:</source>
        <translation>Bitráta-vezérlés:</translation>
    </message>
    <message>
        <source>Sound Open:</source>
        <translation>Hang:</translation>
    </message>
    <message>
        <source>Second Stream Settings</source>
        <translation>Második stream</translation>
    </message>
    <message>
        <source>Third Stream Settings</source>
        <translation>Harmadik stream</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Audio Set</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Hangbeállítások</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>Hangkodek:</translation>
    </message>
    <message>
        <source>Microphone volume:</source>
        <translation>Mikrofon hangereje:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>Hangszóró hangereje:</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Eszköz neve:</translation>
    </message>
    <message>
        <source>Overlay device name:</source>
        <translation>Eszköznév megjelenítése:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Overlay device time:</source>
        <translation>Eszközidő megjelenítése:</translation>
    </message>
    <message>
        <source>Overlay temperature:</source>
        <translation>Hőmérséklet megjelenítése:</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <translation>Éjszakai látás</translation>
    </message>
    <message>
        <source>Switch Model:</source>
        <translation>Váltási mód:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Switch the brightness:</source>
        <translation>Fényerő-küszöb:</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Manually:</source>
        <translation>Kézi:</translation>
    </message>
    <message>
        <source>Night model</source>
        <translation>Éjszakai mód</translation>
    </message>
    <message>
        <source>Day model</source>
        <translation>Nappali mód</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Időzített</translation>
    </message>
    <message>
        <source>Night time:</source>
        <translation>Éjszakai idő:</translation>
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
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Dynamic DNS Settings</source>
        <translation>Dinamikus DNS</translation>
    </message>
    <message>
        <source>Manufacturer dynamic DNS</source>
        <translation>Gyártói DDNS</translation>
    </message>
    <message>
        <source>DDNS sevice:</source>
        <translation>DDNS-szolgáltatás:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>DDNS :</source>
        <translation>DDNS :</translation>
    </message>
    <message>
        <source>Third party dynamic DNS</source>
        <translation>Külső DDNS</translation>
    </message>
    <message>
        <source>Dynamic DNS sevice</source>
        <translation>DDNS-szolgáltatás</translation>
    </message>
    <message>
        <source>Dynamic DNS server:</source>
        <translation>DDNS-szerver:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_DeviceInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Eszköz állapota</translation>
    </message>
    <message>
        <source>Current Visitor number:</source>
        <translation>Aktuális nézők:</translation>
    </message>
    <message>
        <source>Network Status:</source>
        <translation>Hálózat állapota:</translation>
    </message>
    <message>
        <source>SD/TF Record Status:</source>
        <translation>SD/TF felvétel állapota:</translation>
    </message>
    <message>
        <source>SD/TF Status:</source>
        <translation>SD/TF állapota:</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC-cím:</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Eszközadatok</translation>
    </message>
    <message>
        <source>System Firm Version:</source>
        <translation>Rendszer-firmware:</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>P2P-verzió:</translation>
    </message>
    <message>
        <source>P2P Build Time:</source>
        <translation>P2P build ideje:</translation>
    </message>
    <message>
        <source>Current visitor number:</source>
        <translation>Aktuális nézők:</translation>
    </message>
    <message>
        <source>Network status:</source>
        <translation>Hálózat állapota:</translation>
    </message>
    <message>
        <source>Memory card recording status:</source>
        <translation>Kártyás felvétel állapota:</translation>
    </message>
    <message>
        <source>Memory card status:</source>
        <translation>Memóriakártya állapota:</translation>
    </message>
    <message>
        <source>MAC address:</source>
        <translation>MAC-cím:</translation>
    </message>
    <message>
        <source>LAN IP address:</source>
        <translation>LAN IP-cím:</translation>
    </message>
    <message>
        <source>WAN IP address:</source>
        <translation>WAN IP-cím:</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>Rendszer-firmware:</translation>
    </message>
    <message>
        <source>P2P version:</source>
        <translation>P2P-verzió:</translation>
    </message>
    <message>
        <source>P2P bulid time:</source>
        <translation>P2P build ideje:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_NetworkSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Hálózati beállítások</translation>
    </message>
    <message>
        <source>Auto get</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-cím:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Alhálózati maszk:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Alapértelmezett átjáró:</translation>
    </message>
    <message>
        <source>DDNS1:</source>
        <translation>DDNS1:</translation>
    </message>
    <message>
        <source>DDNS2:</source>
        <translation>DDNS2:</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>HTTP-port:</translation>
    </message>
    <message>
        <source>Port mapping:</source>
        <translation>Porttovábbítás:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>RTSP check:</source>
        <translation>RTSP engedélyezése:</translation>
    </message>
    <message>
        <source>RTSP port:</source>
        <translation>RTSP-port:</translation>
    </message>
    <message>
        <source>Omvif</source>
        <translation>Omvif</translation>
    </message>
    <message>
        <source>Omvif setting:</source>
        <translation>Omvif-beállítás:</translation>
    </message>
    <message>
        <source>Omvif check:</source>
        <translation>Omvif engedélyezése:</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_OtherSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>OSD Setting</source>
        <translation>OSD-beállítások</translation>
    </message>
    <message>
        <source>OSD Settting</source>
        <translation>OSD-beállítások</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Eszköz neve:</translation>
    </message>
    <message>
        <source>Overlay name</source>
        <translation>Név megjelenítése</translation>
    </message>
    <message>
        <source>Overlay time</source>
        <translation>Idő megjelenítése</translation>
    </message>
    <message>
        <source>Display temperature and humidity</source>
        <translation>Hőmérséklet és páratartalom kijelzése</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Hangbeállítások</translation>
    </message>
    <message>
        <source>Mic volume:</source>
        <translation>Mikrofon:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>Hangszóró hangereje:</translation>
    </message>
    <message>
        <source>AC Frequency</source>
        <translation>Hálózati frekvencia</translation>
    </message>
    <message>
        <source>AC frequency:</source>
        <translation>Hálózati frekvencia:</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Karbantartás</translation>
    </message>
    <message>
        <source>Reboot camera</source>
        <translation>Kamera újraindítása</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Gyári beállítások</translation>
    </message>
    <message>
        <source>Setting camera information failed!</source>
        <translation>A kamera beállítása sikertelen!</translation>
    </message>
    <message>
        <source>Are you sure to reboot camera?</source>
        <translation>Biztosan újraindítja a kamerát?</translation>
    </message>
    <message>
        <source>Are you sure to reset camera to default param?</source>
        <translation>Biztosan visszaállítja a kamera gyári beállításait?</translation>
    </message>
    <message>
        <source>Set up successfully!</source>
        <translation>Beállítás sikeres!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_SDCardSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>SD/TF card management</source>
        <translation>SD/TF-kártya kezelése</translation>
    </message>
    <message>
        <source>SD/TF card status:</source>
        <translation>SD/TF-kártya állapota:</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Teljes kapacitás:</translation>
    </message>
    <message>
        <source>Surplus capacity:</source>
        <translation>Szabad hely:</translation>
    </message>
    <message>
        <source>Find SD/TF record</source>
        <translation>SD/TF felvételek keresése</translation>
    </message>
    <message>
        <source>Find SD/TF picture</source>
        <translation>SD/TF képek keresése</translation>
    </message>
    <message>
        <source>If you insert a 64GB above capacity card, please use the formatting features, the SD/ TF card format, and then view the SD/ TF Card status.</source>
        <translation>64 GB-nál nagyobb kártya esetén először formázza az SD/TF-kártyát a formázás funkcióval, majd ellenőrizze a kártya állapotát.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Format SD/TF card</source>
        <translation>SD/TF-kártya formázása</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>SD/TF felvételek</translation>
    </message>
    <message>
        <source>SD/TF Plan Record</source>
        <translation>SD/TF ütemezett felvétel</translation>
    </message>
    <message>
        <source>Plan record:</source>
        <translation>Ütemezett felvétel:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Record file time:</source>
        <translation>Fájl hossza:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes</source>
        <translation>A felvétel hossza 2 és 15 perc között állítható</translation>
    </message>
    <message>
        <source>Video stream:</source>
        <translation>Videostream:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Behelyezve</translation>
    </message>
    <message>
        <source>No Insert</source>
        <translation>Nincs behelyezve</translation>
    </message>
    <message>
        <source>Do you sure to format memory card?</source>
        <translation>Biztosan formázza a memóriakártyát?</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes!</source>
        <translation>A felvétel hossza 2 és 15 perc között állítható!</translation>
    </message>
    <message>
        <source>Set memory card information failed!</source>
        <translation>A memóriakártya beállítása sikertelen!</translation>
    </message>
    <message>
        <source>Set memory card information succced!</source>
        <translation>A memóriakártya beállítva!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_TimeSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>Időbeállítás</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Aktuális idő:</translation>
    </message>
    <message>
        <source>TimeZone setting:</source>
        <translation>Időzóna:</translation>
    </message>
    <message>
        <source>Automatic synchronize with PC:</source>
        <translation>Szinkronizálás a PC-vel:</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Szinkronizálás</translation>
    </message>
    <message>
        <source>Open NTP Server</source>
        <translation>NTP-szerver engedélyezése</translation>
    </message>
    <message>
        <source>NTP server:</source>
        <translation>NTP-szerver:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Set datetime information failed!</source>
        <translation>A dátum és idő beállítása sikertelen!</translation>
    </message>
    <message>
        <source>Set datetime information succeed!</source>
        <translation>A dátum és idő beállítva!</translation>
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
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Felhasználók</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Szerepkör:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Rendszergazda</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Vendég</translation>
    </message>
    <message>
        <source>Current Login User</source>
        <translation>Bejelentkezett felhasználó</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Felhasználó típusa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>login user</source>
        <translation>bejelentkezett</translation>
    </message>
    <message>
        <source>user name cannot be empty!</source>
        <translation>A felhasználónév nem lehet üres!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>A felhasználónév túl hosszú!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>A felhasználónév nem tartalmazhatja ezt a karaktert:</translation>
    </message>
    <message>
        <source>The password cannot be empty!</source>
        <translation>A jelszó nem lehet üres!</translation>
    </message>
    <message>
        <source>More than the maximum number of users.</source>
        <translation>Túllépte a felhasználók maximális számát.</translation>
    </message>
    <message>
        <source>Are you sure to delete the user?</source>
        <translation>Biztosan törli a felhasználót?</translation>
    </message>
    <message>
        <source>Current user can&apos;t be deleted!</source>
        <translation>Az aktuális felhasználó nem törölhető!</translation>
    </message>
    <message>
        <source>Set user information failed!</source>
        <translation>A felhasználó beállítása sikertelen!</translation>
    </message>
    <message>
        <source>Edit user information succeed!</source>
        <translation>Felhasználó módosítva!</translation>
    </message>
    <message>
        <source>Edit user information failed!</source>
        <translation>A felhasználó módosítása sikertelen!</translation>
    </message>
    <message>
        <source>Delete user information succeed!</source>
        <translation>Felhasználó törölve!</translation>
    </message>
    <message>
        <source>Delete user information failed!</source>
        <translation>A felhasználó törlése sikertelen!</translation>
    </message>
    <message>
        <source>Add user information succeed!</source>
        <translation>Felhasználó hozzáadva!</translation>
    </message>
    <message>
        <source>Add user information failed!</source>
        <translation>A felhasználó hozzáadása sikertelen!</translation>
    </message>
    <message>
        <source>Set user information succeed!</source>
        <translation>Felhasználó beállítva!</translation>
    </message>
    <message>
        <source>Device is rebooting, please wait a moment!</source>
        <translation>Az eszköz újraindul, kérjük, várjon!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_WiFiSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>WiFi Setting</source>
        <translation>Wi-Fi beállítás</translation>
    </message>
    <message>
        <source>WiFi search list:</source>
        <translation>Talált Wi-Fi hálózatok:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Open WiFi:</source>
        <translation>Wi-Fi engedélyezése:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Biztonság:</translation>
    </message>
    <message>
        <source>Encrypt:</source>
        <translation>Titkosítás:</translation>
    </message>
    <message>
        <source>WiFi password:</source>
        <translation>Wi-Fi jelszó:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teszt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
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
        <translation>Infrastruktúra</translation>
    </message>
    <message>
        <source>adhoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation>Titkosítás típusa</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Jelerősség</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>Az SSID nem lehet üres!</translation>
    </message>
    <message>
        <source>The WiFi SSID exceeds the maximum number of characters!</source>
        <translation>A Wi-Fi SSID túl hosszú!</translation>
    </message>
    <message>
        <source>The WiFi SSID cannot contain charracter:</source>
        <translation>A Wi-Fi SSID nem tartalmazhatja ezt a karaktert:</translation>
    </message>
    <message>
        <source>Test WiFi failed!</source>
        <translation>A Wi-Fi teszt sikertelen!</translation>
    </message>
    <message>
        <source>Set WiFi information failed!</source>
        <translation>A Wi-Fi beállítása sikertelen!</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Titkosítás típusa</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Jelerősség</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Test WiFi success!</source>
        <translation>A Wi-Fi teszt sikeres!</translation>
    </message>
    <message>
        <source>Set WiFi information to success!</source>
        <translation>A Wi-Fi beállítva!</translation>
    </message>
    <message>
        <source>Device rebooting,please wait a moment!</source>
        <translation>Az eszköz újraindul, kérjük, várjon!</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAdvanceSetDlg</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Speciális beállítások</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Eszközadatok</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>Felhasználók</translation>
    </message>
    <message>
        <source>WiFi Set</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>SD/TF Set</source>
        <translation>SD/TF</translation>
    </message>
    <message>
        <source>Other Set</source>
        <translation>Egyéb</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAlarmSetDlg</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Riasztási beállítások</translation>
    </message>
    <message>
        <source>Temperature lower limit</source>
        <translation>Hőmérséklet alsó határa</translation>
    </message>
    <message>
        <source>Temperature upper limit</source>
        <translation>Hőmérséklet felső határa</translation>
    </message>
    <message>
        <source>Humidity lower limit</source>
        <translation>Páratartalom alsó határa</translation>
    </message>
    <message>
        <source>Humidity upper limit</source>
        <translation>Páratartalom felső határa</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 értéke %2 és %3 között lehet.</translation>
    </message>
    <message>
        <source>Alarm setting failed!</source>
        <translation>A riasztás beállítása sikertelen!</translation>
    </message>
    <message>
        <source>The alarm setting is successful!</source>
        <translation>A riasztás beállítva!</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Mozgásérzékelés</translation>
    </message>
    <message>
        <source>I/O Detect</source>
        <translation>I/O-érzékelés</translation>
    </message>
    <message>
        <source>Temperature Detect</source>
        <translation>Hőmérséklet-érzékelés</translation>
    </message>
    <message>
        <source>Voice Detect</source>
        <translation>Hangérzékelés</translation>
    </message>
    <message>
        <source>Linkage Alarm</source>
        <translation>Kapcsolt riasztás</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Riasztási idő</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Eszköz neve:</translation>
    </message>
    <message>
        <source>DDNS/IP:</source>
        <translation>DDNS/IP:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>HTTP-port:</translation>
    </message>
    <message>
        <source>Device type:</source>
        <translation>Eszköz típusa:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Csoport:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Eszköz szerkesztése</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>Nincs P2P</translation>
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
        <translation>Érvénytelen felhasználónév!</translation>
    </message>
    <message>
        <source>Device name is invalid!</source>
        <translation>Érvénytelen eszköznév!</translation>
    </message>
    <message>
        <source>DID is invalid!</source>
        <translation>Érvénytelen DID!</translation>
    </message>
    <message>
        <source>IP is invalid!</source>
        <translation>Érvénytelen IP!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>A felhasználónév túl hosszú!</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>A jelszó túl hosszú!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>A felhasználónév nem tartalmazhatja ezt a karaktert:</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>A jelszó nem tartalmazhatja ezt a karaktert:</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Mentés sikertelen!</translation>
    </message>
    <message>
        <source>Save device succeed!</source>
        <translation>Eszköz mentve!</translation>
    </message>
    <message>
        <source>Do you sure to delete the device?</source>
        <translation>Biztosan törli az eszközt?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>A törlés sikertelen!</translation>
    </message>
</context>
<context>
    <name>ZQ_EmailSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>Sender Information</source>
        <translation>Feladó</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Fiók:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Szerver:</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Szerverport:</translation>
    </message>
    <message>
        <source>Security type:</source>
        <translation>Biztonság:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>Feladó e-mail címe:</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Címzettek</translation>
    </message>
    <message>
        <source>E-mail topic:</source>
        <translation>Tárgy:</translation>
    </message>
    <message>
        <source>E-mail content:</source>
        <translation>Üzenet:</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>Címzett1:</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>Címzett2:</translation>
    </message>
    <message>
        <source>Test E-mail</source>
        <translation>E-mail teszt</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Email Setting</source>
        <translation>E-mail beállítás</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINCS</translation>
    </message>
    <message>
        <source>SSL/TSL</source>
        <translation>SSL/TSL</translation>
    </message>
    <message>
        <source>STARTLS</source>
        <translation>STARTLS</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>A felhasználónév túl hosszú!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>A felhasználónév nem tartalmazhatja ezt a karaktert:</translation>
    </message>
    <message>
        <source>Set E-mail information failed!</source>
        <translation>Az e-mail beállítása sikertelen!</translation>
    </message>
    <message>
        <source>Please input valid E-mail Server port!</source>
        <translation>Adjon meg érvényes szerverportot!</translation>
    </message>
    <message>
        <source>Testing!</source>
        <translation>Tesztelés!</translation>
    </message>
    <message>
        <source>Testing... Please wait a moment.</source>
        <translation>Tesztelés... Kérjük, várjon.</translation>
    </message>
    <message>
        <source>Set E-mail information succeed!</source>
        <translation>Az e-mail beállítva!</translation>
    </message>
    <message>
        <source>Test E-mail succeed!</source>
        <translation>Az e-mail teszt sikeres!</translation>
    </message>
    <message>
        <source>Test E-mail failed for error!</source>
        <translation>Az e-mail teszt sikertelen: hiba!</translation>
    </message>
    <message>
        <source>Test E-mail failed for connect error!</source>
        <translation>Az e-mail teszt sikertelen: kapcsolódási hiba!</translation>
    </message>
    <message>
        <source>Test E-mail failed for authroize error!</source>
        <translation>Az e-mail teszt sikertelen: hitelesítési hiba!</translation>
    </message>
    <message>
        <source>Test E-mail failed for testing!</source>
        <translation>Az e-mail teszt sikertelen: teszt folyamatban!</translation>
    </message>
    <message>
        <source>Test E-mail failed!</source>
        <translation>Az e-mail teszt sikertelen!</translation>
    </message>
</context>
<context>
    <name>ZQ_FTPSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>FTP Sever Setting</source>
        <translation>FTP-szerver</translation>
    </message>
    <message>
        <source>FTP server address:</source>
        <translation>FTP-szerver címe:</translation>
    </message>
    <message>
        <source>FTP server port:</source>
        <translation>FTP-szerver portja:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Útvonal:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation>FTP-beállítás</translation>
    </message>
    <message>
        <source>Please input valid FTP port!</source>
        <translation>Adjon meg érvényes FTP-portot!</translation>
    </message>
    <message>
        <source>FTP information setting failed!</source>
        <translation>Az FTP beállítása sikertelen!</translation>
    </message>
    <message>
        <source>FTP information is set successfully!</source>
        <translation>Az FTP beállítva!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalPlanRecordDlg</name>
    <message>
        <source>Record Setting</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Aktiválás</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Record name</source>
        <translation>Terv neve</translation>
    </message>
    <message>
        <source>Create time</source>
        <translation>Létrehozva</translation>
    </message>
    <message>
        <source>Please choose one item!</source>
        <translation>Válasszon ki egy elemet!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Mentés sikertelen!</translation>
    </message>
    <message>
        <source>Please choose one item!!</source>
        <translation>Válasszon ki egy elemet!!</translation>
    </message>
    <message>
        <source>Are you sure to delete the information?</source>
        <translation>Biztosan törli az adatokat?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>A törlés sikertelen!</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Record name:</source>
        <translation>Terv neve:</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Ütemterv</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Mindet kijelöl</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>File name invalid!</source>
        <translation>Érvénytelen fájlnév!</translation>
    </message>
    <message>
        <source>Failed to save for the same record exists!</source>
        <translation>Mentés sikertelen: ilyen terv már létezik!</translation>
    </message>
    <message>
        <source>Saved Successfully!</source>
        <translation>Sikeresen mentve!</translation>
    </message>
    <message>
        <source>Save Failed!!</source>
        <translation>Mentés sikertelen!!</translation>
    </message>
    <message>
        <source>Save Succeed!!</source>
        <translation>Sikeresen mentve!!</translation>
    </message>
    <message>
        <source>Successfully deleted!</source>
        <translation>Sikeresen törölve!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalSetWnd</name>
    <message>
        <source>Base Setting</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Auto play all camera when app start</source>
        <translation>Minden kamera lejátszása induláskor</translation>
    </message>
    <message>
        <source>Need login when app start</source>
        <translation>Bejelentkezés induláskor</translation>
    </message>
    <message>
        <source>Lock screen and login password:</source>
        <translation>Zárolási és belépési jelszó:</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Record path:</source>
        <translation>Felvételi mappa:</translation>
    </message>
    <message>
        <source>Record time length:</source>
        <translation>Felvétel hossza:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>Rewrite record when disk less than</source>
        <translation>Felülírás, ha a szabad hely kevesebb, mint</translation>
    </message>
    <message>
        <source>GB </source>
        <translation>GB </translation>
    </message>
    <message>
        <source>Stop record when disk less than</source>
        <translation>Felvétel leállítása, ha kevesebb a hely, mint</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Nyelv:</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>Egyéb beállítások</translation>
    </message>
    <message>
        <source>Video display mode:</source>
        <translation>Videómegjelenítés:</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>P2P SDK Version:</source>
        <translation>P2P SDK verzió:</translation>
    </message>
    <message>
        <source>No P2P SDK Version:</source>
        <translation>Nem P2P SDK verzió:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angol</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kínai</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Német</translation>
    </message>
    <message>
        <source>GPU Display</source>
        <translation>GPU-s megjelenítés</translation>
    </message>
    <message>
        <source>No GPU Display</source>
        <translation>GPU nélkül</translation>
    </message>
    <message>
        <source>Save the information successfully!</source>
        <translation>Beállítások mentve!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Mentés sikertelen!</translation>
    </message>
    <message>
        <source>Input password cannot be empty!</source>
        <translation>A jelszó nem lehet üres!</translation>
    </message>
    <message>
        <source>Record path can&apos;t be empty!</source>
        <translation>A felvételi mappa nem lehet üres!</translation>
    </message>
    <message>
        <source>Turn off the recording before changing the path!</source>
        <translation>Az útvonal módosítása előtt állítsa le a felvételt!</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Mappa megnyitása</translation>
    </message>
</context>
<context>
    <name>ZQ_LogWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
</context>
<context>
    <name>ZQ_LoginDlg</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>Belépés</translation>
    </message>
    <message>
        <source>Login failed, the username or password is error!</source>
        <translation>Sikertelen belépés: hibás felhasználónév vagy jelszó!</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>Local Record Player</source>
        <translation>Helyi lejátszó</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>Mappa: %1
Fájl: %2
Fájl@2x: %3
Méret: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nincs&gt;</translation>
    </message>
    <message>
        <source>Current is the first file!</source>
        <translation>Ez az első fájl!</translation>
    </message>
    <message>
        <source>Current is the last file!</source>
        <translation>Ez az utolsó fájl!</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayerWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>A videó lejátszása sikertelen!</translation>
    </message>
</context>
<context>
    <name>ZQ_MapWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Lap 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Lap 2</translation>
    </message>
    <message>
        <source>Please Login Orvixnet Cloud!</source>
        <translation>Jelentkezzen be az Orvixnet Cloudba!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Belépés</translation>
    </message>
    <message>
        <source>register Orvixnet</source>
        <translation>Orvixnet-regisztráció</translation>
    </message>
    <message>
        <source>Choose Map:</source>
        <translation>Térkép:</translation>
    </message>
    <message>
        <source>Auto Connect and play video when alarm trigger</source>
        <translation>Riasztáskor automatikus csatlakozás és lejátszás</translation>
    </message>
    <message>
        <source>Pop Tips when alarm trigger</source>
        <translation>Értesítés riasztáskor</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Riasztás</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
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
        <translation>Űrlap</translation>
    </message>
</context>
<context>
    <name>ZQ_PlayBackWnd</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Local record</source>
        <translation>Helyi felvételek</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Médiatípus</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>SD/TF felvételek</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Felvétel típusa</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Ütemezett</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Riasztás</translation>
    </message>
    <message>
        <source>Please choose one device!</source>
        <translation>Válasszon ki egy eszközt!</translation>
    </message>
</context>
<context>
    <name>ZQ_RGBVideoPlayer</name>
    <message>
        <source>Start or stop video</source>
        <translation>Videó indítása/leállítása</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>Pillanatkép</translation>
    </message>
    <message>
        <source>Start or stop record</source>
        <translation>Felvétel indítása/leállítása</translation>
    </message>
    <message>
        <source>Start or stop listen</source>
        <translation>Hallgatás indítása/leállítása</translation>
    </message>
    <message>
        <source>Start or stop talk</source>
        <translation>Beszéd indítása/leállítása</translation>
    </message>
    <message>
        <source>Start or stop infrate</source>
        <translation>Infravörös be/ki</translation>
    </message>
    <message>
        <source>Horizontal mirror flip</source>
        <translation>Vízszintes tükrözés</translation>
    </message>
    <message>
        <source>Vertical mirror flip</source>
        <translation>Függőleges tükrözés</translation>
    </message>
    <message>
        <source>Switch the resolution</source>
        <translation>Felbontás váltása</translation>
    </message>
    <message>
        <source>Turn on intercom successfully!</source>
        <translation>Interkom bekapcsolva!</translation>
    </message>
    <message>
        <source>Open the intercom failed because someone is using it!</source>
        <translation>Az interkom foglalt, valaki már használja!</translation>
    </message>
    <message>
        <source>Open the intercom failed because of an unknown error!</source>
        <translation>Az interkom ismeretlen hiba miatt nem indult!</translation>
    </message>
    <message>
        <source>Manually record</source>
        <translation>Kézi felvétel</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Hangszóró</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>Pillanatkép mentve!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>A pillanatkép mentése sikertelen!</translation>
    </message>
</context>
<context>
    <name>ZQ_SettingsFrame</name>
    <message>
        <source>Camera is offline</source>
        <translation>A kamera offline</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>A jelszó túl hosszú!</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>A jelszó nem tartalmazhatja ezt a karaktert:</translation>
    </message>
</context>
<context>
    <name>ZQ_ShowBigImageDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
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
        <translation>Mentés</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Local Picture</source>
        <translation>Helyi kép</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>%1 nem tölthető be: %2</translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;, %2x%3, Depth: %4</source>
        <translation>Megnyitva: „%1”, %2x%3, színmélység: %4</translation>
    </message>
    <message>
        <source>Current file is the first picture!</source>
        <translation>Ez az első kép!</translation>
    </message>
    <message>
        <source>Current file is the last picture!</source>
        <translation>Ez az utolsó kép!</translation>
    </message>
</context>
<context>
    <name>ZQ_TimerWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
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
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Kamera hozzáadása</translation>
    </message>
    <message>
        <source>&lt;h1&gt; %1 &lt;/h1&gt;</source>
        <translation>&lt;h1&gt; %1 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>You lock screen succeed!</source>
        <translation>A képernyő zárolva!</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</source>
        <translation>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</translation>
    </message>
    <message>
        <source>You need input password when you operate the app next time</source>
        <translation>A következő használatkor meg kell adnia a jelszót</translation>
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
        <translation>Kamera hozzáadása</translation>
    </message>
    <message>
        <source>One screen</source>
        <translation>1 képernyő</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>4 képernyő</translation>
    </message>
    <message>
        <source>Nine screen</source>
        <translation>9 képernyő</translation>
    </message>
    <message>
        <source>Swicth more screen</source>
        <translation>Több képernyő</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>The Camera is Playing!</source>
        <translation>A kamera már lejátszás alatt áll!</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Csoport hozzáadása</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Eszköz hozzáadása</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Csoport átnevezése</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Csoport törlése</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Új csoport</translation>
    </message>
    <message>
        <source>Add group failed!</source>
        <translation>A csoport hozzáadása sikertelen!</translation>
    </message>
    <message>
        <source>Can not delete the default group!</source>
        <translation>Az alapértelmezett csoport nem törölhető!</translation>
    </message>
    <message>
        <source>Are you sure to delete the group?</source>
        <translation>Biztosan törli a csoportot?</translation>
    </message>
</context>
<context>
    <name>fileview</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Fájl másolása</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
</context>
</TS>
