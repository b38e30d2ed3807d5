<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CDeviceListWgt</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeRow</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>CGroupRowWgt</name>
    <message>
        <source>P2P Device</source>
        <translation>P2P-Gerät</translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation>IP-Gerät</translation>
    </message>
    <message>
        <source>Default P2P Group</source>
        <translation>Standard-P2P-Gruppe</translation>
    </message>
    <message>
        <source>Default IP Group</source>
        <translation>Standard-IP-Gruppe</translation>
    </message>
    <message>
        <source>Please input valid group name!</source>
        <translation>Bitte einen gültigen Gruppennamen eingeben!</translation>
    </message>
    <message>
        <source>Editing group infomation failed!</source>
        <translation>Gruppe konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Successfully edit group infomation!</source>
        <translation>Gruppe erfolgreich geändert!</translation>
    </message>
</context>
<context>
    <name>CPictureViewer</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;Add Images...</source>
        <translation>Bilder &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add &amp;Sample Images...</source>
        <translation>&amp;Beispielbilder hinzufügen...</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>Alle Bilder &amp;entfernen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Show Big...</source>
        <translation>&amp;Groß anzeigen...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>Bitte einen Eintrag auswählen.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>Ausgewählte Einträge wirklich löschen?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Bilder öffnen</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>Ordner: %1
Datei: %2
Datei@2x: %3
Größe: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
</context>
<context>
    <name>CSDRecordItem</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>11111</source>
        <translation>11111</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Download</translation>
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
        <translation>Formular</translation>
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
        <translation>Digitaluhr</translation>
    </message>
</context>
<context>
    <name>MP4PlayerWnd</name>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Color Options...</source>
        <translation>Farboptionen...</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Dienst nicht verfügbar</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>Das QMediaPlayer-Objekt hat keinen gültigen Dienst.
Bitte prüfen, ob die Medien-Plugins installiert sind.</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Dateien öffnen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Lädt...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Medium hängt</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Puffern %4%</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Color Options</source>
        <translation>Farboptionen</translation>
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
        <translation>Live</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>Live-Video</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Local settings</source>
        <translation>Lokale Einstellungen</translation>
    </message>
    <message>
        <source>Plan record</source>
        <translation>Aufnahmeplan</translation>
    </message>
    <message>
        <source>Plan record settings</source>
        <translation>Aufnahmeplan einrichten</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Bildschirm sperren</translation>
    </message>
    <message>
        <source>All connnected devices will be played automatically.</source>
        <translation>Alle verbundenen Geräte werden automatisch abgespielt.</translation>
    </message>
    <message>
        <source>Are you sure to quit app?</source>
        <translation>Programm wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>PMBQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>QR-Code für %1</translation>
    </message>
</context>
<context>
    <name>PMBWaitDialog</name>
    <message>
        <source>Remain</source>
        <translation>Noch </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation> Sekunden</translation>
    </message>
</context>
<context>
    <name>PlanRecordWgt</name>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
</context>
<context>
    <name>WCustomMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>cance</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>Remain %1 seconds</source>
        <translation>Noch %1 Sekunden</translation>
    </message>
</context>
<context>
    <name>ZQImage</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordListWgt</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>Alle Bilder &amp;entfernen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>Bitte einen Eintrag auswählen.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>Ausgewählte Einträge wirklich löschen?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Speicherort wählen</translation>
    </message>
    <message>
        <source>Image (*.jpg *.png *.bmp)</source>
        <translation>Bild (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Save  &amp;S</source>
        <translation>Speichern  &amp;S</translation>
    </message>
    <message>
        <source>Quit  &amp;Q</source>
        <translation>Beenden  &amp;Q</translation>
    </message>
</context>
<context>
    <name>ZQMP4PlayerDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>ZQSDCardRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>File: %1
Begin: %2
End: %3</source>
        <translation>Datei: %1
Beginn: %2
Ende: %3</translation>
    </message>
    <message>
        <source>Current is the last page!</source>
        <translation>Dies ist die letzte Seite!</translation>
    </message>
    <message>
        <source>Current is the first page!</source>
        <translation>Dies ist die erste Seite!</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Camera is offline</source>
        <translation>Kamera ist offline</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>Wiedergabe fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Current file is the first video!</source>
        <translation>Dies ist das erste Video!</translation>
    </message>
    <message>
        <source>Current file is the last video!</source>
        <translation>Dies ist das letzte Video!</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Show list</source>
        <translation>Liste zeigen</translation>
    </message>
    <message>
        <source>Hide list</source>
        <translation>Liste ausblenden</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>Schnappschuss gespeichert!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>Schnappschuss nicht gespeichert!</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Play next video</source>
        <translation>Nächstes Video</translation>
    </message>
    <message>
        <source>Play previous video</source>
        <translation>Voriges Video</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>Schnappschuss</translation>
    </message>
</context>
<context>
    <name>ZQVideoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_AlarmTimeWnd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Alarm Time Setting</source>
        <translation>Alarmzeiten</translation>
    </message>
    <message>
        <source>Alarm time:</source>
        <translation>Alarmzeit:</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Alle Zeiten</translation>
    </message>
    <message>
        <source>Clear time</source>
        <translation>Zeit löschen</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_IODetectWnd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>IO Dection Setting</source>
        <translation>I/O-Erkennung</translation>
    </message>
    <message>
        <source>I/O setting:</source>
        <translation>I/O-Einstellung:</translation>
    </message>
    <message>
        <source>IO Check</source>
        <translation>I/O-Prüfung</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Sensortyp:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>Schließer (NO)</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>Öffner (NC)</translation>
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
        <translation>Keine</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Linkage Alarm Setting</source>
        <translation>Alarmverknüpfung</translation>
    </message>
    <message>
        <source>Send picture to E-mail when receive alarm.</source>
        <translation>Bei Alarm Bild per E-Mail senden.</translation>
    </message>
    <message>
        <source>E-mail setting</source>
        <translation>E-Mail-Einstellungen</translation>
    </message>
    <message>
        <source>Send picture to FTP server when receive alarm.</source>
        <translation>Bei Alarm Bild an FTP-Server senden.</translation>
    </message>
    <message>
        <source>FTP setting</source>
        <translation>FTP-Einstellungen</translation>
    </message>
    <message>
        <source>Send video to FTP server when receive alarm.</source>
        <translation>Bei Alarm Video an FTP-Server senden.</translation>
    </message>
    <message>
        <source>Send picture to memory when receive alarm.</source>
        <translation>Bei Alarm Bild im Speicher sichern.</translation>
    </message>
    <message>
        <source>Send video to memory when receive alarm.</source>
        <translation>Bei Alarm Video im Speicher sichern.</translation>
    </message>
    <message>
        <source>Linkage I/O output when receive alarm.</source>
        <translation>Bei Alarm I/O-Ausgang schalten.</translation>
    </message>
    <message>
        <source>Output time:</source>
        <translation>Ausgabedauer:</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Linkage preset bit when receive alarm.</source>
        <translation>Bei Alarm Preset anfahren.</translation>
    </message>
    <message>
        <source>Preset bit:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Linkage speaker when receive alarm.</source>
        <translation>Bei Alarm Lautsprecher auslösen.</translation>
    </message>
    <message>
        <source>Time length:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Trigger linkage alarm method</source>
        <translation>Auslösung des verknüpften Alarms</translation>
    </message>
    <message>
        <source>Alone Trigger</source>
        <translation>Einzeln auslösen</translation>
    </message>
    <message>
        <source>Combination Trigger</source>
        <translation>Kombiniert auslösen</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_MontionDetectWnd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Motion Dectect Setting</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>Window1</source>
        <translation>Fenster1</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Empfindl.:</translation>
    </message>
    <message>
        <source>Window2</source>
        <translation>Fenster2</translation>
    </message>
    <message>
        <source>Window3</source>
        <translation>Fenster3</translation>
    </message>
    <message>
        <source>Window4</source>
        <translation>Fenster4</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_TemperDectectWnd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Temperature Dectect Setting</source>
        <translation>Temperaturerkennung</translation>
    </message>
    <message>
        <source>Temperature alarm check:</source>
        <translation>Temperaturalarm:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Lower than:</source>
        <translation>Unter:</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Higher than:</source>
        <translation>Über:</translation>
    </message>
    <message>
        <source>Humidity Alarm Check:</source>
        <translation>Feuchtealarm:</translation>
    </message>
    <message>
        <source>Always Open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Always Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source> Lower than:</source>
        <translation> Unter:</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Voice Dectect Setting</source>
        <translation>Geräuscherkennung</translation>
    </message>
    <message>
        <source>Voice detect:</source>
        <translation>Geräuscherkennung:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Voice detect sensitivity:</source>
        <translation>Empfindlichkeit:</translation>
    </message>
</context>
<context>
    <name>ZQ_AddDeviceDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Camera name:</source>
        <translation>Kameraname:</translation>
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
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Camera type:</source>
        <translation>Kameratyp:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Camera group:</source>
        <translation>Kameragruppe:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>LAN-Suche</translation>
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
        <translation>Geräte hinzufügen</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>Ohne P2P</translation>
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
        <translation>Benutzername darf nicht leer sein!</translation>
    </message>
    <message>
        <source>input did invalid!</source>
        <translation>Ungültige DID!</translation>
    </message>
    <message>
        <source>IP input invalid!</source>
        <translation>Ungültige IP!</translation>
    </message>
    <message>
        <source>input camera name invalid!</source>
        <translation>Ungültiger Kameraname!</translation>
    </message>
    <message>
        <source>Save failed for the device already exists!</source>
        <translation>Speichern fehlgeschlagen: Gerät existiert bereits!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Save Success, Do you want close the dialog?</source>
        <translation>Gespeichert. Dialog schließen?</translation>
    </message>
    <message>
        <source>()</source>
        <translation>()</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>Systemfirmware:</translation>
    </message>
    <message>
        <source>App firmware version:</source>
        <translation>App-Firmware:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>HTTP-Port:</translation>
    </message>
    <message>
        <source>Mac address:</source>
        <translation>MAC-Adresse:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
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
        <translation>Subnetzmaske:</translation>
    </message>
    <message>
        <source>DID Create QR</source>
        <translation>QR-Code der DID</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>IP ändern</translation>
    </message>
    <message>
        <source>Auto get IP address</source>
        <translation>IP automatisch beziehen</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>HTTP-Port:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Port input invalid!</source>
        <translation>Ungültiger Port!</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Http port</source>
        <translation>HTTP-Port</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP-Port</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Do you sure to setting the device information?</source>
        <translation>Geräteeinstellungen wirklich übernehmen?</translation>
    </message>
    <message>
        <source>Subnet mask input invalid!</source>
        <translation>Ungültige Subnetzmaske!</translation>
    </message>
    <message>
        <source>Gateway input invalid!</source>
        <translation>Ungültiges Gateway!</translation>
    </message>
    <message>
        <source>DNS input invalid!</source>
        <translation>Ungültiger DNS!</translation>
    </message>
    <message>
        <source>Succeed!</source>
        <translation>Erfolgreich!</translation>
    </message>
    <message>
        <source>No initialized!</source>
        <translation>Nicht initialisiert!</translation>
    </message>
    <message>
        <source>param invalid!</source>
        <translation>Ungültiger Parameter!</translation>
    </message>
    <message>
        <source>Username or password wrong!</source>
        <translation>Benutzername oder Passwort falsch!</translation>
    </message>
    <message>
        <source>Need authentication!</source>
        <translation>Anmeldung erforderlich!</translation>
    </message>
    <message>
        <source>No net adapter!</source>
        <translation>Kein Netzwerkadapter!</translation>
    </message>
    <message>
        <source>Get adapter failed!</source>
        <translation>Netzwerkadapter nicht gefunden!</translation>
    </message>
    <message>
        <source>Create sockect failed!</source>
        <translation>Socket konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Set up the device information failed!</source>
        <translation>Geräteeinstellungen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Successfully set up the device information!</source>
        <translation>Geräteeinstellungen übernommen!</translation>
    </message>
    <message>
        <source>Set up information successfully!</source>
        <translation>Einstellungen übernommen!</translation>
    </message>
    <message>
        <source>Device is restarting...,Please try again later.</source>
        <translation>Gerät startet neu, bitte später erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>ZQ_AddUserInfoDlg</name>
    <message>
        <source>Add User</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Rolle:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
</context>
<context>
    <name>ZQ_AppManager</name>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Janpanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Tradition Chinese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>Status unbekannt</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindungsaufbau</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Invalid ID</source>
        <translation>Ungültige ID</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Username or password error</source>
        <translation>Benutzer/Passwort falsch</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>Ungültige App</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>Zu viele Benutzer</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This program is running already.</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_AudioSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Videocodec</translation>
    </message>
    <message>
        <source>Picture  rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>First Stream Settings</source>
        <translation>Hauptstream</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Rate Control:</source>
        <translation>Bitratensteuerung:</translation>
    </message>
    <message>
        <source>Sound Open:</source>
        <translation>Ton ein:</translation>
    </message>
    <message>
        <source>Second Stream Settings</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>Third Stream Settings</source>
        <translation>Dritter Stream</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Audio Set</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>Audiocodec:</translation>
    </message>
    <message>
        <source>Microphone volume:</source>
        <translation>Mikrofonlautstärke:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>Lautsprecher:</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Overlay device name:</source>
        <translation>Gerätename einblenden:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Overlay device time:</source>
        <translation>Gerätezeit einblenden:</translation>
    </message>
    <message>
        <source>Overlay temperature:</source>
        <translation>Temperatur einblenden:</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <translation>Nachtsicht</translation>
    </message>
    <message>
        <source>Switch Model:</source>
        <translation>Umschaltmodus:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Switch the brightness:</source>
        <translation>Helligkeitsschwelle:</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Manually:</source>
        <translation>Manuell:</translation>
    </message>
    <message>
        <source>Night model</source>
        <translation>Nachtmodus</translation>
    </message>
    <message>
        <source>Day model</source>
        <translation>Tagmodus</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Zeitgesteuert</translation>
    </message>
    <message>
        <source>Night time:</source>
        <translation>Nachtzeit:</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Dynamic DNS Settings</source>
        <translation>Dynamisches DNS</translation>
    </message>
    <message>
        <source>Manufacturer dynamic DNS</source>
        <translation>Hersteller-DDNS</translation>
    </message>
    <message>
        <source>DDNS sevice:</source>
        <translation>DDNS-Dienst:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>DDNS :</source>
        <translation>DDNS :</translation>
    </message>
    <message>
        <source>Third party dynamic DNS</source>
        <translation>Fremdanbieter-DDNS</translation>
    </message>
    <message>
        <source>Dynamic DNS sevice</source>
        <translation>DDNS-Dienst</translation>
    </message>
    <message>
        <source>Dynamic DNS server:</source>
        <translation>DDNS-Server:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_DeviceInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Gerätestatus</translation>
    </message>
    <message>
        <source>Current Visitor number:</source>
        <translation>Verbundene Nutzer:</translation>
    </message>
    <message>
        <source>Network Status:</source>
        <translation>Netzwerkstatus:</translation>
    </message>
    <message>
        <source>SD/TF Record Status:</source>
        <translation>SD/TF-Aufnahmestatus:</translation>
    </message>
    <message>
        <source>SD/TF Status:</source>
        <translation>SD/TF-Status:</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC-Adresse:</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>System Firm Version:</source>
        <translation>Systemfirmware:</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>P2P-Version:</translation>
    </message>
    <message>
        <source>P2P Build Time:</source>
        <translation>P2P-Buildzeit:</translation>
    </message>
    <message>
        <source>Current visitor number:</source>
        <translation>Verbundene Nutzer:</translation>
    </message>
    <message>
        <source>Network status:</source>
        <translation>Netzwerkstatus:</translation>
    </message>
    <message>
        <source>Memory card recording status:</source>
        <translation>Speicherkarten-Aufnahme:</translation>
    </message>
    <message>
        <source>Memory card status:</source>
        <translation>Speicherkartenstatus:</translation>
    </message>
    <message>
        <source>MAC address:</source>
        <translation>MAC-Adresse:</translation>
    </message>
    <message>
        <source>LAN IP address:</source>
        <translation>LAN-IP-Adresse:</translation>
    </message>
    <message>
        <source>WAN IP address:</source>
        <translation>WAN-IP-Adresse:</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>Systemfirmware:</translation>
    </message>
    <message>
        <source>P2P version:</source>
        <translation>P2P-Version:</translation>
    </message>
    <message>
        <source>P2P bulid time:</source>
        <translation>P2P-Buildzeit:</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>Auto get</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Subnetzmaske:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Standardgateway:</translation>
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
        <translation>HTTP-Port:</translation>
    </message>
    <message>
        <source>Port mapping:</source>
        <translation>Portweiterleitung:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>RTSP check:</source>
        <translation>RTSP aktiv:</translation>
    </message>
    <message>
        <source>RTSP port:</source>
        <translation>RTSP-Port:</translation>
    </message>
    <message>
        <source>Omvif</source>
        <translation>Omvif</translation>
    </message>
    <message>
        <source>Omvif setting:</source>
        <translation>Omvif-Einstellung:</translation>
    </message>
    <message>
        <source>Omvif check:</source>
        <translation>Omvif aktiv:</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_OtherSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>OSD Setting</source>
        <translation>OSD-Einstellungen</translation>
    </message>
    <message>
        <source>OSD Settting</source>
        <translation>OSD-Einstellungen</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Overlay name</source>
        <translation>Name einblenden</translation>
    </message>
    <message>
        <source>Overlay time</source>
        <translation>Zeit einblenden</translation>
    </message>
    <message>
        <source>Display temperature and humidity</source>
        <translation>Temperatur und Feuchte anzeigen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Mic volume:</source>
        <translation>Mikrofon:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>Lautsprecher:</translation>
    </message>
    <message>
        <source>AC Frequency</source>
        <translation>Netzfrequenz</translation>
    </message>
    <message>
        <source>AC frequency:</source>
        <translation>Netzfrequenz:</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Reboot camera</source>
        <translation>Kamera neu starten</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Setting camera information failed!</source>
        <translation>Kameraeinstellung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Are you sure to reboot camera?</source>
        <translation>Kamera wirklich neu starten?</translation>
    </message>
    <message>
        <source>Are you sure to reset camera to default param?</source>
        <translation>Kamera wirklich auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Set up successfully!</source>
        <translation>Erfolgreich eingestellt!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_SDCardSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>SD/TF card management</source>
        <translation>SD/TF-Kartenverwaltung</translation>
    </message>
    <message>
        <source>SD/TF card status:</source>
        <translation>SD/TF-Kartenstatus:</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Gesamtkapazität:</translation>
    </message>
    <message>
        <source>Surplus capacity:</source>
        <translation>Freier Speicher:</translation>
    </message>
    <message>
        <source>Find SD/TF record</source>
        <translation>SD/TF-Aufnahmen suchen</translation>
    </message>
    <message>
        <source>Find SD/TF picture</source>
        <translation>SD/TF-Bilder suchen</translation>
    </message>
    <message>
        <source>If you insert a 64GB above capacity card, please use the formatting features, the SD/ TF card format, and then view the SD/ TF Card status.</source>
        <translation>Bei Karten über 64 GB bitte zuerst die SD/TF-Karte mit der Formatierfunktion formatieren und dann den Kartenstatus prüfen.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Format SD/TF card</source>
        <translation>SD/TF-Karte formatieren</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>SD/TF-Aufnahmen</translation>
    </message>
    <message>
        <source>SD/TF Plan Record</source>
        <translation>SD/TF-Zeitplanaufnahme</translation>
    </message>
    <message>
        <source>Plan record:</source>
        <translation>Zeitplanaufnahme:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Record file time:</source>
        <translation>Dateilänge:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes</source>
        <translation>Die Aufnahmelänge kann 2 bis 15 Minuten betragen</translation>
    </message>
    <message>
        <source>Video stream:</source>
        <translation>Videostream:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Eingesetzt</translation>
    </message>
    <message>
        <source>No Insert</source>
        <translation>Nicht eingesetzt</translation>
    </message>
    <message>
        <source>Do you sure to format memory card?</source>
        <translation>Speicherkarte wirklich formatieren?</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes!</source>
        <translation>Die Aufnahmelänge kann 2 bis 15 Minuten betragen!</translation>
    </message>
    <message>
        <source>Set memory card information failed!</source>
        <translation>Speicherkarte konnte nicht eingestellt werden!</translation>
    </message>
    <message>
        <source>Set memory card information succced!</source>
        <translation>Speicherkarte erfolgreich eingestellt!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_TimeSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>Zeiteinstellungen</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Aktuelle Zeit:</translation>
    </message>
    <message>
        <source>TimeZone setting:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Automatic synchronize with PC:</source>
        <translation>Automatisch mit PC abgleichen:</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Abgleichen</translation>
    </message>
    <message>
        <source>Open NTP Server</source>
        <translation>NTP-Server aktivieren</translation>
    </message>
    <message>
        <source>NTP server:</source>
        <translation>NTP-Server:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Set datetime information failed!</source>
        <translation>Zeit konnte nicht eingestellt werden!</translation>
    </message>
    <message>
        <source>Set datetime information succeed!</source>
        <translation>Zeit erfolgreich eingestellt!</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Benutzereinstellungen</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Rolle:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Current Login User</source>
        <translation>Angemeldeter Benutzer</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Benutzertyp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>login user</source>
        <translation>angemeldet</translation>
    </message>
    <message>
        <source>user name cannot be empty!</source>
        <translation>Benutzername darf nicht leer sein!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>Der Benutzername ist zu lang!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>Unzulässiges Zeichen im Benutzernamen:</translation>
    </message>
    <message>
        <source>The password cannot be empty!</source>
        <translation>Das Passwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>More than the maximum number of users.</source>
        <translation>Maximale Benutzerzahl überschritten.</translation>
    </message>
    <message>
        <source>Are you sure to delete the user?</source>
        <translation>Benutzer wirklich löschen?</translation>
    </message>
    <message>
        <source>Current user can&apos;t be deleted!</source>
        <translation>Aktueller Benutzer nicht löschbar!</translation>
    </message>
    <message>
        <source>Set user information failed!</source>
        <translation>Benutzereinstellung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Edit user information succeed!</source>
        <translation>Benutzer erfolgreich geändert!</translation>
    </message>
    <message>
        <source>Edit user information failed!</source>
        <translation>Benutzer konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Delete user information succeed!</source>
        <translation>Benutzer erfolgreich gelöscht!</translation>
    </message>
    <message>
        <source>Delete user information failed!</source>
        <translation>Benutzer konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Add user information succeed!</source>
        <translation>Benutzer erfolgreich hinzugefügt!</translation>
    </message>
    <message>
        <source>Add user information failed!</source>
        <translation>Benutzer konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Set user information succeed!</source>
        <translation>Benutzereinstellung gespeichert!</translation>
    </message>
    <message>
        <source>Device is rebooting, please wait a moment!</source>
        <translation>Gerät startet neu, bitte einen Moment warten!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_WiFiSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>WiFi Setting</source>
        <translation>WLAN-Einstellungen</translation>
    </message>
    <message>
        <source>WiFi search list:</source>
        <translation>Gefundene WLANs:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Open WiFi:</source>
        <translation>WLAN aktiv:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Sicherheit:</translation>
    </message>
    <message>
        <source>Encrypt:</source>
        <translation>Verschlüsselung:</translation>
    </message>
    <message>
        <source>WiFi password:</source>
        <translation>WLAN-Passwort:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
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
        <translation>Infrastruktur</translation>
    </message>
    <message>
        <source>adhoc</source>
        <translation>Ad-hoc</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID darf nicht leer sein!</translation>
    </message>
    <message>
        <source>The WiFi SSID exceeds the maximum number of characters!</source>
        <translation>Die WLAN-SSID ist zu lang!</translation>
    </message>
    <message>
        <source>The WiFi SSID cannot contain charracter:</source>
        <translation>Unzulässiges Zeichen in der WLAN-SSID:</translation>
    </message>
    <message>
        <source>Test WiFi failed!</source>
        <translation>WLAN-Test fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Set WiFi information failed!</source>
        <translation>WLAN konnte nicht eingestellt werden!</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Test WiFi success!</source>
        <translation>WLAN-Test erfolgreich!</translation>
    </message>
    <message>
        <source>Set WiFi information to success!</source>
        <translation>WLAN erfolgreich eingestellt!</translation>
    </message>
    <message>
        <source>Device rebooting,please wait a moment!</source>
        <translation>Gerät startet neu, bitte einen Moment warten!</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAdvanceSetDlg</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>WiFi Set</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>SD/TF Set</source>
        <translation>SD/TF</translation>
    </message>
    <message>
        <source>Other Set</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAlarmSetDlg</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Alarmeinstellungen</translation>
    </message>
    <message>
        <source>Temperature lower limit</source>
        <translation>Temperatur-Untergrenze</translation>
    </message>
    <message>
        <source>Temperature upper limit</source>
        <translation>Temperatur-Obergrenze</translation>
    </message>
    <message>
        <source>Humidity lower limit</source>
        <translation>Feuchte-Untergrenze</translation>
    </message>
    <message>
        <source>Humidity upper limit</source>
        <translation>Feuchte-Obergrenze</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 muss zwischen %2 und %3 liegen.</translation>
    </message>
    <message>
        <source>Alarm setting failed!</source>
        <translation>Alarmeinstellung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The alarm setting is successful!</source>
        <translation>Alarmeinstellung gespeichert!</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>I/O Detect</source>
        <translation>I/O-Eingang</translation>
    </message>
    <message>
        <source>Temperature Detect</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Voice Detect</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Linkage Alarm</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Alarmzeit</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>DDNS/IP:</source>
        <translation>DDNS/IP:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>HTTP-Port:</translation>
    </message>
    <message>
        <source>Device type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Gerät bearbeiten</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>Ohne P2P</translation>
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
        <translation>Ungültiger Benutzername!</translation>
    </message>
    <message>
        <source>Device name is invalid!</source>
        <translation>Ungültiger Gerätename!</translation>
    </message>
    <message>
        <source>DID is invalid!</source>
        <translation>Ungültige DID!</translation>
    </message>
    <message>
        <source>IP is invalid!</source>
        <translation>Ungültige IP!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>Der Benutzername ist zu lang!</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>Das Passwort ist zu lang!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>Unzulässiges Zeichen im Benutzernamen:</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>Unzulässiges Zeichen im Passwort:</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Save device succeed!</source>
        <translation>Gerät gespeichert!</translation>
    </message>
    <message>
        <source>Do you sure to delete the device?</source>
        <translation>Gerät wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Löschen fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>ZQ_EmailSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Sender Information</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Serverport:</translation>
    </message>
    <message>
        <source>Security type:</source>
        <translation>Sicherheit:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>Absender-E-Mail:</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>E-mail topic:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>E-mail content:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>Empfänger1:</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>Empfänger2:</translation>
    </message>
    <message>
        <source>Test E-mail</source>
        <translation>E-Mail testen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Email Setting</source>
        <translation>E-Mail-Einstellungen</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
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
        <translation>Der Benutzername ist zu lang!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>Unzulässiges Zeichen im Benutzernamen:</translation>
    </message>
    <message>
        <source>Set E-mail information failed!</source>
        <translation>E-Mail konnte nicht eingestellt werden!</translation>
    </message>
    <message>
        <source>Please input valid E-mail Server port!</source>
        <translation>Bitte einen gültigen Serverport eingeben!</translation>
    </message>
    <message>
        <source>Testing!</source>
        <translation>Test läuft!</translation>
    </message>
    <message>
        <source>Testing... Please wait a moment.</source>
        <translation>Test läuft... Bitte warten.</translation>
    </message>
    <message>
        <source>Set E-mail information succeed!</source>
        <translation>E-Mail erfolgreich eingestellt!</translation>
    </message>
    <message>
        <source>Test E-mail succeed!</source>
        <translation>E-Mail-Test erfolgreich!</translation>
    </message>
    <message>
        <source>Test E-mail failed for error!</source>
        <translation>E-Mail-Test fehlgeschlagen: Fehler!</translation>
    </message>
    <message>
        <source>Test E-mail failed for connect error!</source>
        <translation>E-Mail-Test fehlgeschlagen: Verbindungsfehler!</translation>
    </message>
    <message>
        <source>Test E-mail failed for authroize error!</source>
        <translation>E-Mail-Test fehlgeschlagen: Anmeldefehler!</translation>
    </message>
    <message>
        <source>Test E-mail failed for testing!</source>
        <translation>E-Mail-Test fehlgeschlagen: Test läuft!</translation>
    </message>
    <message>
        <source>Test E-mail failed!</source>
        <translation>E-Mail-Test fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>ZQ_FTPSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>FTP Sever Setting</source>
        <translation>FTP-Server</translation>
    </message>
    <message>
        <source>FTP server address:</source>
        <translation>FTP-Serveradresse:</translation>
    </message>
    <message>
        <source>FTP server port:</source>
        <translation>FTP-Serverport:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation>FTP-Einstellungen</translation>
    </message>
    <message>
        <source>Please input valid FTP port!</source>
        <translation>Bitte einen gültigen FTP-Port eingeben!</translation>
    </message>
    <message>
        <source>FTP information setting failed!</source>
        <translation>FTP-Einstellung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>FTP information is set successfully!</source>
        <translation>FTP erfolgreich eingestellt!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalPlanRecordDlg</name>
    <message>
        <source>Record Setting</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Record name</source>
        <translation>Planname</translation>
    </message>
    <message>
        <source>Create time</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Please choose one item!</source>
        <translation>Bitte einen Eintrag auswählen!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please choose one item!!</source>
        <translation>Bitte einen Eintrag auswählen!!</translation>
    </message>
    <message>
        <source>Are you sure to delete the information?</source>
        <translation>Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Löschen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Record name:</source>
        <translation>Planname:</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>File name invalid!</source>
        <translation>Ungültiger Dateiname!</translation>
    </message>
    <message>
        <source>Failed to save for the same record exists!</source>
        <translation>Nicht gespeichert: Plan existiert bereits!</translation>
    </message>
    <message>
        <source>Saved Successfully!</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Save Failed!!</source>
        <translation>Speichern fehlgeschlagen!!</translation>
    </message>
    <message>
        <source>Save Succeed!!</source>
        <translation>Erfolgreich gespeichert!!</translation>
    </message>
    <message>
        <source>Successfully deleted!</source>
        <translation>Erfolgreich gelöscht!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalSetWnd</name>
    <message>
        <source>Base Setting</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Auto play all camera when app start</source>
        <translation>Beim Start alle Kameras abspielen</translation>
    </message>
    <message>
        <source>Need login when app start</source>
        <translation>Anmeldung beim Programmstart</translation>
    </message>
    <message>
        <source>Lock screen and login password:</source>
        <translation>Sperr- und Anmeldepasswort:</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Record path:</source>
        <translation>Aufnahmepfad:</translation>
    </message>
    <message>
        <source>Record time length:</source>
        <translation>Aufnahmelänge:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Rewrite record when disk less than</source>
        <translation>Überschreiben bei freiem Platz unter</translation>
    </message>
    <message>
        <source>GB </source>
        <translation>GB </translation>
    </message>
    <message>
        <source>Stop record when disk less than</source>
        <translation>Aufnahme stoppen bei freiem Platz unter</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Video display mode:</source>
        <translation>Videoanzeige:</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>Programminfo</translation>
    </message>
    <message>
        <source>P2P SDK Version:</source>
        <translation>P2P-SDK-Version:</translation>
    </message>
    <message>
        <source>No P2P SDK Version:</source>
        <translation>Nicht-P2P-SDK-Version:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>GPU Display</source>
        <translation>GPU-Anzeige</translation>
    </message>
    <message>
        <source>No GPU Display</source>
        <translation>Ohne GPU</translation>
    </message>
    <message>
        <source>Save the information successfully!</source>
        <translation>Einstellungen gespeichert!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Input password cannot be empty!</source>
        <translation>Das Passwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Record path can&apos;t be empty!</source>
        <translation>Aufnahmepfad darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Turn off the recording before changing the path!</source>
        <translation>Vor dem Ändern des Pfads die Aufnahme beenden!</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>ZQ_LogWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ZQ_LoginDlg</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Login failed, the username or password is error!</source>
        <translation>Anmeldung fehlgeschlagen: Benutzer oder Passwort falsch!</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Local Record Player</source>
        <translation>Lokaler Aufnahmeplayer</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>Ordner: %1
Datei: %2
Datei@2x: %3
Größe: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
    <message>
        <source>Current is the first file!</source>
        <translation>Dies ist die erste Datei!</translation>
    </message>
    <message>
        <source>Current is the last file!</source>
        <translation>Dies ist die letzte Datei!</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayerWnd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>Wiedergabe fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>ZQ_MapWnd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Tab 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Tab 2</translation>
    </message>
    <message>
        <source>Please Login Orvixnet Cloud!</source>
        <translation>Bitte bei Orvixnet Cloud anmelden!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>register Orvixnet</source>
        <translation>Bei Orvixnet registrieren</translation>
    </message>
    <message>
        <source>Choose Map:</source>
        <translation>Karte wählen:</translation>
    </message>
    <message>
        <source>Auto Connect and play video when alarm trigger</source>
        <translation>Bei Alarm automatisch verbinden und abspielen</translation>
    </message>
    <message>
        <source>Pop Tips when alarm trigger</source>
        <translation>Bei Alarm Hinweis anzeigen</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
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
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ZQ_PlayBackWnd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Local record</source>
        <translation>Lokale Aufnahmen</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Medientyp</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>SD/TF-Aufnahmen</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Aufnahmetyp</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Please choose one device!</source>
        <translation>Bitte ein Gerät auswählen!</translation>
    </message>
</context>
<context>
    <name>ZQ_RGBVideoPlayer</name>
    <message>
        <source>Start or stop video</source>
        <translation>Video starten/stoppen</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Start or stop record</source>
        <translation>Aufnahme starten/stoppen</translation>
    </message>
    <message>
        <source>Start or stop listen</source>
        <translation>Mithören starten/stoppen</translation>
    </message>
    <message>
        <source>Start or stop talk</source>
        <translation>Sprechen starten/stoppen</translation>
    </message>
    <message>
        <source>Start or stop infrate</source>
        <translation>Infrarot ein/aus</translation>
    </message>
    <message>
        <source>Horizontal mirror flip</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Vertical mirror flip</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Switch the resolution</source>
        <translation>Auflösung wechseln</translation>
    </message>
    <message>
        <source>Turn on intercom successfully!</source>
        <translation>Gegensprechen aktiviert!</translation>
    </message>
    <message>
        <source>Open the intercom failed because someone is using it!</source>
        <translation>Gegensprechen nicht möglich: wird bereits benutzt!</translation>
    </message>
    <message>
        <source>Open the intercom failed because of an unknown error!</source>
        <translation>Gegensprechen nicht möglich: unbekannter Fehler!</translation>
    </message>
    <message>
        <source>Manually record</source>
        <translation>Manuelle Aufnahme</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>Schnappschuss gespeichert!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>Schnappschuss nicht gespeichert!</translation>
    </message>
</context>
<context>
    <name>ZQ_SettingsFrame</name>
    <message>
        <source>Camera is offline</source>
        <translation>Kamera ist offline</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>Das Passwort ist zu lang!</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>Unzulässiges Zeichen im Passwort:</translation>
    </message>
</context>
<context>
    <name>ZQ_ShowBigImageDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Local Picture</source>
        <translation>Lokales Bild</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>%1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;, %2x%3, Depth: %4</source>
        <translation>„%1“ geöffnet, %2x%3, Tiefe: %4</translation>
    </message>
    <message>
        <source>Current file is the first picture!</source>
        <translation>Dies ist das erste Bild!</translation>
    </message>
    <message>
        <source>Current file is the last picture!</source>
        <translation>Dies ist das letzte Bild!</translation>
    </message>
</context>
<context>
    <name>ZQ_TimerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>&lt;h1&gt; %1 &lt;/h1&gt;</source>
        <translation>&lt;h1&gt; %1 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>You lock screen succeed!</source>
        <translation>Bildschirm gesperrt!</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</source>
        <translation>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</translation>
    </message>
    <message>
        <source>You need input password when you operate the app next time</source>
        <translation>Bei der nächsten Bedienung ist das Passwort nötig</translation>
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
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>One screen</source>
        <translation>1 Bild</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>4 Bilder</translation>
    </message>
    <message>
        <source>Nine screen</source>
        <translation>9 Bilder</translation>
    </message>
    <message>
        <source>Swicth more screen</source>
        <translation>Weitere Ansichten</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>The Camera is Playing!</source>
        <translation>Die Kamera läuft bereits!</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Add group failed!</source>
        <translation>Gruppe nicht hinzugefügt!</translation>
    </message>
    <message>
        <source>Can not delete the default group!</source>
        <translation>Standardgruppe nicht löschbar!</translation>
    </message>
    <message>
        <source>Are you sure to delete the group?</source>
        <translation>Gruppe wirklich löschen?</translation>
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
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
</TS>
