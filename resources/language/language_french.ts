<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CDeviceListWgt</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeRow</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>CGroupRowWgt</name>
    <message>
        <source>P2P Device</source>
        <translation>Appareils P2P</translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation>Appareils IP</translation>
    </message>
    <message>
        <source>Default P2P Group</source>
        <translation>Groupe P2P par défaut</translation>
    </message>
    <message>
        <source>Default IP Group</source>
        <translation>Groupe IP par défaut</translation>
    </message>
    <message>
        <source>Please input valid group name!</source>
        <translation>Veuillez saisir un nom de groupe valide&#xa0;!</translation>
    </message>
    <message>
        <source>Editing group infomation failed!</source>
        <translation>Échec de la modification du groupe&#xa0;!</translation>
    </message>
    <message>
        <source>Successfully edit group infomation!</source>
        <translation>Groupe modifié avec succès&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CPictureViewer</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>&amp;Add Images...</source>
        <translation>&amp;Ajouter des images...</translation>
    </message>
    <message>
        <source>Add &amp;Sample Images...</source>
        <translation>Ajouter des images d&apos;e&amp;xemple...</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>Tout &amp;retirer</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Show Big...</source>
        <translation>Afficher en &amp;grand...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>Veuillez choisir un élément&#xa0;!</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>Supprimer les éléments sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Ouvrir des images</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>Dossier&#xa0;: %1
Fichier&#xa0;: %2
Fichier@2x&#xa0;: %3
Taille&#xa0;: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
</context>
<context>
    <name>CSDRecordItem</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>11111</source>
        <translation>11111</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
</context>
<context>
    <name>CTopBigButton</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Horloge numérique</translation>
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
        <translation>Options de couleur...</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Service indisponible</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>L&apos;objet QMediaPlayer n&apos;a pas de service valide.
Vérifiez que les plugins multimédia sont installés.</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Ouvrir des fichiers</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Lecture bloquée</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Mise en tampon %4%</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Color Options</source>
        <translation>Options de couleur</translation>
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
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>Vidéo en direct</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>Local settings</source>
        <translation>Paramètres locaux</translation>
    </message>
    <message>
        <source>Plan record</source>
        <translation>Enregistrement planifié</translation>
    </message>
    <message>
        <source>Plan record settings</source>
        <translation>Planification d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Verrouiller l&apos;écran</translation>
    </message>
    <message>
        <source>All connnected devices will be played automatically.</source>
        <translation>Tous les appareils connectés seront lus automatiquement.</translation>
    </message>
    <message>
        <source>Are you sure to quit app?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PMBQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>QR code de %1</translation>
    </message>
</context>
<context>
    <name>PMBWaitDialog</name>
    <message>
        <source>Remain</source>
        <translation>Reste </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation> secondes</translation>
    </message>
</context>
<context>
    <name>PlanRecordWgt</name>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
</context>
<context>
    <name>WCustomMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>cance</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>Remain %1 seconds</source>
        <translation>Reste %1 secondes</translation>
    </message>
</context>
<context>
    <name>ZQImage</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordListWgt</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>Tout &amp;retirer</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>Veuillez choisir un élément&#xa0;!</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>Supprimer les éléments sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Choisir l&apos;emplacement</translation>
    </message>
    <message>
        <source>Image (*.jpg *.png *.bmp)</source>
        <translation>Image (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;image dans %1</translation>
    </message>
    <message>
        <source>Save  &amp;S</source>
        <translation>Enregistrer  &amp;S</translation>
    </message>
    <message>
        <source>Quit  &amp;Q</source>
        <translation>Quitter  &amp;Q</translation>
    </message>
</context>
<context>
    <name>ZQMP4PlayerDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
</context>
<context>
    <name>ZQSDCardRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>File: %1
Begin: %2
End: %3</source>
        <translation>Fichier&#xa0;: %1
Début&#xa0;: %2
Fin&#xa0;: %3</translation>
    </message>
    <message>
        <source>Current is the last page!</source>
        <translation>Vous êtes à la dernière page&#xa0;!</translation>
    </message>
    <message>
        <source>Current is the first page!</source>
        <translation>Vous êtes à la première page&#xa0;!</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>En lecture</translation>
    </message>
    <message>
        <source>Camera is offline</source>
        <translation>Caméra hors ligne</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>Échec de la lecture vidéo&#xa0;!</translation>
    </message>
    <message>
        <source>Current file is the first video!</source>
        <translation>C&apos;est la première vidéo&#xa0;!</translation>
    </message>
    <message>
        <source>Current file is the last video!</source>
        <translation>C&apos;est la dernière vidéo&#xa0;!</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Show list</source>
        <translation>Afficher la liste</translation>
    </message>
    <message>
        <source>Hide list</source>
        <translation>Masquer la liste</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>Capture enregistrée&#xa0;!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>Échec de la capture&#xa0;!</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Play next video</source>
        <translation>Vidéo suivante</translation>
    </message>
    <message>
        <source>Play previous video</source>
        <translation>Vidéo précédente</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>Capture d&apos;image</translation>
    </message>
</context>
<context>
    <name>ZQVideoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_AlarmTimeWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Alarm Time Setting</source>
        <translation>Plage horaire d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm time:</source>
        <translation>Horaires&#xa0;:</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Clear time</source>
        <translation>Effacer horaires</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_IODetectWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>IO Dection Setting</source>
        <translation>Détection E/S</translation>
    </message>
    <message>
        <source>I/O setting:</source>
        <translation>Réglage E/S&#xa0;:</translation>
    </message>
    <message>
        <source>IO Check</source>
        <translation>Contrôle E/S</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Type de capteur&#xa0;:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>Normalement ouvert</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>Normalement fermé</translation>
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
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Linkage Alarm Setting</source>
        <translation>Réglage des alarmes liées</translation>
    </message>
    <message>
        <source>Send picture to E-mail when receive alarm.</source>
        <translation>Envoyer une image par e-mail en cas d&apos;alarme.</translation>
    </message>
    <message>
        <source>E-mail setting</source>
        <translation>Réglages e-mail</translation>
    </message>
    <message>
        <source>Send picture to FTP server when receive alarm.</source>
        <translation>Envoyer une image au serveur FTP en cas d&apos;alarme.</translation>
    </message>
    <message>
        <source>FTP setting</source>
        <translation>Réglages FTP</translation>
    </message>
    <message>
        <source>Send video to FTP server when receive alarm.</source>
        <translation>Envoyer la vidéo au serveur FTP en cas d&apos;alarme.</translation>
    </message>
    <message>
        <source>Send picture to memory when receive alarm.</source>
        <translation>Enregistrer une image sur la carte en cas d&apos;alarme.</translation>
    </message>
    <message>
        <source>Send video to memory when receive alarm.</source>
        <translation>Enregistrer la vidéo sur la carte en cas d&apos;alarme.</translation>
    </message>
    <message>
        <source>Linkage I/O output when receive alarm.</source>
        <translation>Activer la sortie E/S en cas d&apos;alarme.</translation>
    </message>
    <message>
        <source>Output time:</source>
        <translation>Durée de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>second</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Linkage preset bit when receive alarm.</source>
        <translation>Aller au préréglage en cas d&apos;alarme.</translation>
    </message>
    <message>
        <source>Preset bit:</source>
        <translation>Préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Linkage speaker when receive alarm.</source>
        <translation>Activer le haut-parleur en cas d&apos;alarme.</translation>
    </message>
    <message>
        <source>Time length:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Trigger linkage alarm method</source>
        <translation>Déclenchement des alarmes liées</translation>
    </message>
    <message>
        <source>Alone Trigger</source>
        <translation>Déclenchement seul</translation>
    </message>
    <message>
        <source>Combination Trigger</source>
        <translation>Déclenchement combiné</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_MontionDetectWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Motion Dectect Setting</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>Window1</source>
        <translation>Zone 1</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilité&#xa0;:</translation>
    </message>
    <message>
        <source>Window2</source>
        <translation>Zone 2</translation>
    </message>
    <message>
        <source>Window3</source>
        <translation>Zone 3</translation>
    </message>
    <message>
        <source>Window4</source>
        <translation>Zone 4</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_TemperDectectWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Temperature Dectect Setting</source>
        <translation>Détection de température</translation>
    </message>
    <message>
        <source>Temperature alarm check:</source>
        <translation>Alarme de température&#xa0;:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Lower than:</source>
        <translation>Inférieure à&#xa0;:</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Higher than:</source>
        <translation>Supérieure à&#xa0;:</translation>
    </message>
    <message>
        <source>Humidity Alarm Check:</source>
        <translation>Alarme d&apos;humidité&#xa0;:</translation>
    </message>
    <message>
        <source>Always Open</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Always Close</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source> Lower than:</source>
        <translation> Inférieure à&#xa0;:</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Voice Dectect Setting</source>
        <translation>Détection sonore</translation>
    </message>
    <message>
        <source>Voice detect:</source>
        <translation>Détection sonore&#xa0;:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Voice detect sensitivity:</source>
        <translation>Sensibilité sonore&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ZQ_AddDeviceDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Camera name:</source>
        <translation>Nom caméra&#xa0;:</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Camera type:</source>
        <translation>Type de caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Camera group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>Recherche LAN</translation>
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
        <translation>Ajouter des appareils</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>Sans P2P</translation>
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
        <translation>Le nom d&apos;utilisateur est vide&#xa0;!</translation>
    </message>
    <message>
        <source>input did invalid!</source>
        <translation>DID saisi non valide&#xa0;!</translation>
    </message>
    <message>
        <source>IP input invalid!</source>
        <translation>Adresse IP non valide&#xa0;!</translation>
    </message>
    <message>
        <source>input camera name invalid!</source>
        <translation>Nom de caméra non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Save failed for the device already exists!</source>
        <translation>Échec&#xa0;: l&apos;appareil existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de l&apos;enregistrement&#xa0;!</translation>
    </message>
    <message>
        <source>Save Success, Do you want close the dialog?</source>
        <translation>Enregistré. Fermer la fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>()</source>
        <translation>()</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>Version firmware système&#xa0;:</translation>
    </message>
    <message>
        <source>App firmware version:</source>
        <translation>Version firmware appli&#xa0;:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>Port HTTP&#xa0;:</translation>
    </message>
    <message>
        <source>Mac address:</source>
        <translation>Adresse MAC&#xa0;:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Passerelle&#xa0;:</translation>
    </message>
    <message>
        <source>DNS1:</source>
        <translation>DNS1&#xa0;:</translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation>DNS2&#xa0;:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Masque sous-réseau&#xa0;:</translation>
    </message>
    <message>
        <source>DID Create QR</source>
        <translation>QR code du DID</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>Modifier l&apos;IP</translation>
    </message>
    <message>
        <source>Auto get IP address</source>
        <translation>IP automatique</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP&#xa0;:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>Port HTTP&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Port input invalid!</source>
        <translation>Port saisi non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Http port</source>
        <translation>Port HTTP</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Port HTTP</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Do you sure to setting the device information?</source>
        <translation>Appliquer ces réglages à l&apos;appareil&#xa0;?</translation>
    </message>
    <message>
        <source>Subnet mask input invalid!</source>
        <translation>Masque de sous-réseau non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Gateway input invalid!</source>
        <translation>Passerelle non valide&#xa0;!</translation>
    </message>
    <message>
        <source>DNS input invalid!</source>
        <translation>DNS non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Succeed!</source>
        <translation>Réussi&#xa0;!</translation>
    </message>
    <message>
        <source>No initialized!</source>
        <translation>Non initialisé&#xa0;!</translation>
    </message>
    <message>
        <source>param invalid!</source>
        <translation>Paramètre non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Username or password wrong!</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>Need authentication!</source>
        <translation>Authentification requise&#xa0;!</translation>
    </message>
    <message>
        <source>No net adapter!</source>
        <translation>Aucune carte réseau&#xa0;!</translation>
    </message>
    <message>
        <source>Get adapter failed!</source>
        <translation>Échec d&apos;accès à la carte réseau&#xa0;!</translation>
    </message>
    <message>
        <source>Create sockect failed!</source>
        <translation>Échec de création du socket&#xa0;!</translation>
    </message>
    <message>
        <source>Set up the device information failed!</source>
        <translation>Échec du réglage de l&apos;appareil&#xa0;!</translation>
    </message>
    <message>
        <source>Successfully set up the device information!</source>
        <translation>Appareil réglé avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Set up information successfully!</source>
        <translation>Réglages appliqués avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Device is restarting...,Please try again later.</source>
        <translation>Redémarrage de l&apos;appareil..., réessayez plus tard.</translation>
    </message>
    <message>
        <source>Please choose one device!</source>
        <translation>Veuillez choisir un appareil&#xa0;!</translation>
    </message>
    <message>
        <source>The device did not answer the change!</source>
        <translation>L&apos;appareil n&apos;a pas répondu à la modification&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_AddUserInfoDlg</name>
    <message>
        <source>Add User</source>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Rôle&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
</context>
<context>
    <name>ZQ_AppManager</name>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Janpanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Tradition Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>Échec de connexion</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Invalid ID</source>
        <translation>ID non valide</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Username or password error</source>
        <translation>Identifiants incorrects</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>Appli non valide</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>Trop d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This program is running already.</source>
        <translation>Le programme est déjà lancé.</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_AudioSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Codage vidéo</translation>
    </message>
    <message>
        <source>Picture  rate:</source>
        <translation>Cadence d&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>First Stream Settings</source>
        <translation>Flux principal</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Images/s&#xa0;:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>Rate Control:</source>
        <translation>Contrôle du débit&#xa0;:</translation>
    </message>
    <message>
        <source>Sound Open:</source>
        <translation>Son&#xa0;:</translation>
    </message>
    <message>
        <source>Second Stream Settings</source>
        <translation>Flux secondaire</translation>
    </message>
    <message>
        <source>Third Stream Settings</source>
        <translation>Troisième flux</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Audio Set</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Réglages audio</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>Codec audio&#xa0;:</translation>
    </message>
    <message>
        <source>Microphone volume:</source>
        <translation>Volume micro&#xa0;:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>Volume haut-parleur&#xa0;:</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Nom de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Overlay device name:</source>
        <translation>Afficher le nom&#xa0;:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Overlay device time:</source>
        <translation>Afficher l&apos;heure&#xa0;:</translation>
    </message>
    <message>
        <source>Overlay temperature:</source>
        <translation>Afficher la température&#xa0;:</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <translation>Vision nocturne</translation>
    </message>
    <message>
        <source>Switch Model:</source>
        <translation>Mode de bascule&#xa0;:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Switch the brightness:</source>
        <translation>Seuil de luminosité&#xa0;:</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Manually:</source>
        <translation>Manuel&#xa0;:</translation>
    </message>
    <message>
        <source>Night model</source>
        <translation>Mode nuit</translation>
    </message>
    <message>
        <source>Day model</source>
        <translation>Mode jour</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Horaire</translation>
    </message>
    <message>
        <source>Night time:</source>
        <translation>Période de nuit&#xa0;:</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Dynamic DNS Settings</source>
        <translation>DNS dynamique</translation>
    </message>
    <message>
        <source>Manufacturer dynamic DNS</source>
        <translation>DDNS du fabricant</translation>
    </message>
    <message>
        <source>DDNS sevice:</source>
        <translation>Service DDNS&#xa0;:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>DDNS :</source>
        <translation>DDNS&#xa0;:</translation>
    </message>
    <message>
        <source>Third party dynamic DNS</source>
        <translation>DDNS tiers</translation>
    </message>
    <message>
        <source>Dynamic DNS sevice</source>
        <translation>Service DNS dynamique</translation>
    </message>
    <message>
        <source>Dynamic DNS server:</source>
        <translation>Serveur DNS dynamique&#xa0;:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_DeviceInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>État de l&apos;appareil</translation>
    </message>
    <message>
        <source>Current Visitor number:</source>
        <translation>Visiteurs actuels&#xa0;:</translation>
    </message>
    <message>
        <source>Network Status:</source>
        <translation>État du réseau&#xa0;:</translation>
    </message>
    <message>
        <source>SD/TF Record Status:</source>
        <translation>Enregistrement SD/TF&#xa0;:</translation>
    </message>
    <message>
        <source>SD/TF Status:</source>
        <translation>État SD/TF&#xa0;:</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Adresse MAC&#xa0;:</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID&#xa0;:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>System Firm Version:</source>
        <translation>Version firmware système&#xa0;:</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>Version P2P&#xa0;:</translation>
    </message>
    <message>
        <source>P2P Build Time:</source>
        <translation>Compilation P2P&#xa0;:</translation>
    </message>
    <message>
        <source>Current visitor number:</source>
        <translation>Visiteurs actuels&#xa0;:</translation>
    </message>
    <message>
        <source>Network status:</source>
        <translation>État du réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Memory card recording status:</source>
        <translation>Enregistrement sur carte&#xa0;:</translation>
    </message>
    <message>
        <source>Memory card status:</source>
        <translation>État de la carte&#xa0;:</translation>
    </message>
    <message>
        <source>MAC address:</source>
        <translation>Adresse MAC&#xa0;:</translation>
    </message>
    <message>
        <source>LAN IP address:</source>
        <translation>Adresse IP LAN&#xa0;:</translation>
    </message>
    <message>
        <source>WAN IP address:</source>
        <translation>Adresse IP WAN&#xa0;:</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>Version firmware système&#xa0;:</translation>
    </message>
    <message>
        <source>P2P version:</source>
        <translation>Version P2P&#xa0;:</translation>
    </message>
    <message>
        <source>P2P bulid time:</source>
        <translation>Compilation P2P&#xa0;:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_NetworkSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Réglages réseau</translation>
    </message>
    <message>
        <source>Auto get</source>
        <translation>Auto (DHCP)</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Masque sous-réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Passerelle par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>DDNS1:</source>
        <translation>DDNS1&#xa0;:</translation>
    </message>
    <message>
        <source>DDNS2:</source>
        <translation>DDNS2&#xa0;:</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>Port HTTP&#xa0;:</translation>
    </message>
    <message>
        <source>Port mapping:</source>
        <translation>Redirection port&#xa0;:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>RTSP check:</source>
        <translation>Contrôle RTSP&#xa0;:</translation>
    </message>
    <message>
        <source>RTSP port:</source>
        <translation>Port RTSP&#xa0;:</translation>
    </message>
    <message>
        <source>Omvif</source>
        <translation>ONVIF</translation>
    </message>
    <message>
        <source>Omvif setting:</source>
        <translation>Réglage ONVIF&#xa0;:</translation>
    </message>
    <message>
        <source>Omvif check:</source>
        <translation>Contrôle ONVIF&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_OtherSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>OSD Setting</source>
        <translation>Réglages OSD</translation>
    </message>
    <message>
        <source>OSD Settting</source>
        <translation>Réglages OSD</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Nom de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Overlay name</source>
        <translation>Afficher le nom</translation>
    </message>
    <message>
        <source>Overlay time</source>
        <translation>Afficher l&apos;heure</translation>
    </message>
    <message>
        <source>Display temperature and humidity</source>
        <translation>Afficher température et humidité</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Réglages audio</translation>
    </message>
    <message>
        <source>Mic volume:</source>
        <translation>Volume micro&#xa0;:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>Volume haut-parleur&#xa0;:</translation>
    </message>
    <message>
        <source>AC Frequency</source>
        <translation>Fréquence secteur</translation>
    </message>
    <message>
        <source>AC frequency:</source>
        <translation>Fréquence secteur&#xa0;:</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Reboot camera</source>
        <translation>Redémarrer la caméra</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Setting camera information failed!</source>
        <translation>Échec du réglage de la caméra&#xa0;!</translation>
    </message>
    <message>
        <source>Are you sure to reboot camera?</source>
        <translation>Redémarrer la caméra&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure to reset camera to default param?</source>
        <translation>Rétablir les réglages d&apos;usine de la caméra&#xa0;?</translation>
    </message>
    <message>
        <source>Set up successfully!</source>
        <translation>Réglages appliqués&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_SDCardSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>SD/TF card management</source>
        <translation>Gestion de la carte SD/TF</translation>
    </message>
    <message>
        <source>SD/TF card status:</source>
        <translation>État de la carte SD/TF&#xa0;:</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Capacité totale&#xa0;:</translation>
    </message>
    <message>
        <source>Surplus capacity:</source>
        <translation>Espace libre&#xa0;:</translation>
    </message>
    <message>
        <source>Find SD/TF record</source>
        <translation>Chercher les vidéos SD/TF</translation>
    </message>
    <message>
        <source>Find SD/TF picture</source>
        <translation>Chercher les images SD/TF</translation>
    </message>
    <message>
        <source>If you insert a 64GB above capacity card, please use the formatting features, the SD/ TF card format, and then view the SD/ TF Card status.</source>
        <translation>Pour une carte de plus de 64 Go, formatez d&apos;abord la carte SD/TF, puis consultez son état.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Format SD/TF card</source>
        <translation>Formater la carte SD/TF</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>Enregistrements SD/TF</translation>
    </message>
    <message>
        <source>SD/TF Plan Record</source>
        <translation>Enreg. planifié SD/TF</translation>
    </message>
    <message>
        <source>Plan record:</source>
        <translation>Planification&#xa0;:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Record file time:</source>
        <translation>Durée des fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes</source>
        <translation>La durée d&apos;un fichier va de 2 à 15 minutes</translation>
    </message>
    <message>
        <source>Video stream:</source>
        <translation>Flux vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérée</translation>
    </message>
    <message>
        <source>No Insert</source>
        <translation>Absente</translation>
    </message>
    <message>
        <source>Do you sure to format memory card?</source>
        <translation>Formater la carte mémoire&#xa0;?</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes!</source>
        <translation>La durée d&apos;un fichier va de 2 à 15 minutes&#xa0;!</translation>
    </message>
    <message>
        <source>Set memory card information failed!</source>
        <translation>Échec du réglage de la carte mémoire&#xa0;!</translation>
    </message>
    <message>
        <source>Set memory card information succced!</source>
        <translation>Carte mémoire réglée avec succès&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_TimeSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>Réglage de l&apos;heure</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Heure actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>TimeZone setting:</source>
        <translation>Fuseau horaire&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic synchronize with PC:</source>
        <translation>Synchroniser avec le PC&#xa0;:</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Open NTP Server</source>
        <translation>Activer le serveur NTP</translation>
    </message>
    <message>
        <source>NTP server:</source>
        <translation>Serveur NTP&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Set datetime information failed!</source>
        <translation>Échec du réglage de la date et l&apos;heure&#xa0;!</translation>
    </message>
    <message>
        <source>Set datetime information succeed!</source>
        <translation>Date et heure réglées avec succès&#xa0;!</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Rôle&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Current Login User</source>
        <translation>Utilisateur connecté</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Type d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>login user</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>user name cannot be empty!</source>
        <translation>Le nom d&apos;utilisateur est vide&#xa0;!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>Le nom d&apos;utilisateur est trop long&#xa0;!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>Le nom d&apos;utilisateur ne peut contenir&#xa0;:</translation>
    </message>
    <message>
        <source>The password cannot be empty!</source>
        <translation>Le mot de passe est vide&#xa0;!</translation>
    </message>
    <message>
        <source>More than the maximum number of users.</source>
        <translation>Nombre maximal d&apos;utilisateurs atteint.</translation>
    </message>
    <message>
        <source>Are you sure to delete the user?</source>
        <translation>Supprimer cet utilisateur&#xa0;?</translation>
    </message>
    <message>
        <source>Current user can&apos;t be deleted!</source>
        <translation>Impossible de supprimer l&apos;utilisateur actuel&#xa0;!</translation>
    </message>
    <message>
        <source>Set user information failed!</source>
        <translation>Échec du réglage de l&apos;utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>Edit user information succeed!</source>
        <translation>Utilisateur modifié avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Edit user information failed!</source>
        <translation>Échec de la modification de l&apos;utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>Delete user information succeed!</source>
        <translation>Utilisateur supprimé avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Delete user information failed!</source>
        <translation>Échec de la suppression de l&apos;utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>Add user information succeed!</source>
        <translation>Utilisateur ajouté avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Add user information failed!</source>
        <translation>Échec de l&apos;ajout de l&apos;utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>Set user information succeed!</source>
        <translation>Utilisateur réglé avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Device is rebooting, please wait a moment!</source>
        <translation>Redémarrage de l&apos;appareil, veuillez patienter&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_WiFiSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>WiFi Setting</source>
        <translation>Réglages Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi search list:</source>
        <translation>Réseaux Wi-Fi trouvés&#xa0;:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Open WiFi:</source>
        <translation>Activer Wi-Fi&#xa0;:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID&#xa0;:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Sécurité&#xa0;:</translation>
    </message>
    <message>
        <source>Encrypt:</source>
        <translation>Mode réseau&#xa0;:</translation>
    </message>
    <message>
        <source>WiFi password:</source>
        <translation>Mot de passe Wi-Fi&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>Type de chiffrement</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Force du signal</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>Le SSID ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>The WiFi SSID exceeds the maximum number of characters!</source>
        <translation>Le SSID Wi-Fi est trop long&#xa0;!</translation>
    </message>
    <message>
        <source>The WiFi SSID cannot contain charracter:</source>
        <translation>Le SSID Wi-Fi ne peut contenir&#xa0;:</translation>
    </message>
    <message>
        <source>Test WiFi failed!</source>
        <translation>Échec du test Wi-Fi&#xa0;!</translation>
    </message>
    <message>
        <source>Set WiFi information failed!</source>
        <translation>Échec du réglage Wi-Fi&#xa0;!</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Type de chiffrement</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Force du signal</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Test WiFi success!</source>
        <translation>Test Wi-Fi réussi&#xa0;!</translation>
    </message>
    <message>
        <source>Set WiFi information to success!</source>
        <translation>Wi-Fi réglé avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Device rebooting,please wait a moment!</source>
        <translation>Redémarrage de l&apos;appareil, veuillez patienter&#xa0;!</translation>
    </message>
    <message>
        <source>Please input the password of the chosen WiFi network!</source>
        <translation>Saisissez le mot de passe du réseau WiFi choisi&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAdvanceSetDlg</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Infos appareil</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>WiFi Set</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>SD/TF Set</source>
        <translation>Carte SD/TF</translation>
    </message>
    <message>
        <source>Other Set</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAlarmSetDlg</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Réglages d&apos;alarme</translation>
    </message>
    <message>
        <source>Temperature lower limit</source>
        <translation>Limite basse de température</translation>
    </message>
    <message>
        <source>Temperature upper limit</source>
        <translation>Limite haute de température</translation>
    </message>
    <message>
        <source>Humidity lower limit</source>
        <translation>Limite basse d&apos;humidité</translation>
    </message>
    <message>
        <source>Humidity upper limit</source>
        <translation>Limite haute d&apos;humidité</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 doit être entre %2 et %3.</translation>
    </message>
    <message>
        <source>Alarm setting failed!</source>
        <translation>Échec du réglage d&apos;alarme&#xa0;!</translation>
    </message>
    <message>
        <source>The alarm setting is successful!</source>
        <translation>Alarme réglée avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>I/O Detect</source>
        <translation>Détection E/S</translation>
    </message>
    <message>
        <source>Temperature Detect</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Voice Detect</source>
        <translation>Détection son</translation>
    </message>
    <message>
        <source>Linkage Alarm</source>
        <translation>Alarmes liées</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Horaires</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Nom de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>DDNS/IP:</source>
        <translation>DDNS/IP&#xa0;:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>Port HTTP&#xa0;:</translation>
    </message>
    <message>
        <source>Device type:</source>
        <translation>Type d&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Modifier l&apos;appareil</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>Sans P2P</translation>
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
        <translation>Nom d&apos;utilisateur non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Device name is invalid!</source>
        <translation>Nom d&apos;appareil non valide&#xa0;!</translation>
    </message>
    <message>
        <source>DID is invalid!</source>
        <translation>DID non valide&#xa0;!</translation>
    </message>
    <message>
        <source>IP is invalid!</source>
        <translation>IP non valide&#xa0;!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>Le nom d&apos;utilisateur est trop long&#xa0;!</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>Le mot de passe est trop long&#xa0;!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>Le nom d&apos;utilisateur ne peut contenir&#xa0;:</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>Le mot de passe ne peut contenir&#xa0;:</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de l&apos;enregistrement&#xa0;!</translation>
    </message>
    <message>
        <source>Save device succeed!</source>
        <translation>Appareil enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Do you sure to delete the device?</source>
        <translation>Supprimer cet appareil&#xa0;?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Échec de la suppression&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_EmailSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Sender Information</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Compte&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Port du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Security type:</source>
        <translation>Sécurité&#xa0;:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>E-mail expéditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Destinataires</translation>
    </message>
    <message>
        <source>E-mail topic:</source>
        <translation>Objet&#xa0;:</translation>
    </message>
    <message>
        <source>E-mail content:</source>
        <translation>Contenu&#xa0;:</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>Destinataire 1&#xa0;:</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>Destinataire 2&#xa0;:</translation>
    </message>
    <message>
        <source>Test E-mail</source>
        <translation>Tester l&apos;e-mail</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Email Setting</source>
        <translation>Réglages e-mail</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>Aucune</translation>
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
        <translation>Le nom d&apos;utilisateur est trop long&#xa0;!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>Le nom d&apos;utilisateur ne peut contenir&#xa0;:</translation>
    </message>
    <message>
        <source>Set E-mail information failed!</source>
        <translation>Échec du réglage e-mail&#xa0;!</translation>
    </message>
    <message>
        <source>Please input valid E-mail Server port!</source>
        <translation>Saisissez un port de serveur e-mail valide&#xa0;!</translation>
    </message>
    <message>
        <source>Testing!</source>
        <translation>Test en cours&#xa0;!</translation>
    </message>
    <message>
        <source>Testing... Please wait a moment.</source>
        <translation>Test en cours... Veuillez patienter.</translation>
    </message>
    <message>
        <source>Set E-mail information succeed!</source>
        <translation>E-mail réglé avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Test E-mail succeed!</source>
        <translation>E-mail de test envoyé&#xa0;!</translation>
    </message>
    <message>
        <source>Test E-mail failed for error!</source>
        <translation>Échec de l&apos;e-mail de test&#xa0;!</translation>
    </message>
    <message>
        <source>Test E-mail failed for connect error!</source>
        <translation>E-mail de test&#xa0;: erreur de connexion&#xa0;!</translation>
    </message>
    <message>
        <source>Test E-mail failed for authroize error!</source>
        <translation>E-mail de test&#xa0;: erreur d&apos;authentification&#xa0;!</translation>
    </message>
    <message>
        <source>Test E-mail failed for testing!</source>
        <translation>E-mail de test&#xa0;: un test est déjà en cours&#xa0;!</translation>
    </message>
    <message>
        <source>Test E-mail failed!</source>
        <translation>Échec de l&apos;e-mail de test&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_FTPSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>FTP Sever Setting</source>
        <translation>Serveur FTP</translation>
    </message>
    <message>
        <source>FTP server address:</source>
        <translation>Adresse du serveur FTP&#xa0;:</translation>
    </message>
    <message>
        <source>FTP server port:</source>
        <translation>Port du serveur FTP&#xa0;:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation>Réglages FTP</translation>
    </message>
    <message>
        <source>Please input valid FTP port!</source>
        <translation>Saisissez un port FTP valide&#xa0;!</translation>
    </message>
    <message>
        <source>FTP information setting failed!</source>
        <translation>Échec du réglage FTP&#xa0;!</translation>
    </message>
    <message>
        <source>FTP information is set successfully!</source>
        <translation>FTP réglé avec succès&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalPlanRecordDlg</name>
    <message>
        <source>Record Setting</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>status</source>
        <translation>état</translation>
    </message>
    <message>
        <source>Record name</source>
        <translation>Nom du plan</translation>
    </message>
    <message>
        <source>Create time</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Please choose one item!</source>
        <translation>Veuillez choisir un élément&#xa0;!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de l&apos;enregistrement&#xa0;!</translation>
    </message>
    <message>
        <source>Please choose one item!!</source>
        <translation>Veuillez choisir un élément&#xa0;!</translation>
    </message>
    <message>
        <source>Are you sure to delete the information?</source>
        <translation>Supprimer ces informations&#xa0;?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Échec de la suppression&#xa0;!</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Record name:</source>
        <translation>Nom du plan&#xa0;:</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>File name invalid!</source>
        <translation>Nom de fichier non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to save for the same record exists!</source>
        <translation>Échec&#xa0;: ce plan existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>Saved Successfully!</source>
        <translation>Enregistré avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Save Failed!!</source>
        <translation>Échec de l&apos;enregistrement&#xa0;!</translation>
    </message>
    <message>
        <source>Save Succeed!!</source>
        <translation>Enregistré avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Successfully deleted!</source>
        <translation>Supprimé avec succès&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalSetWnd</name>
    <message>
        <source>Base Setting</source>
        <translation>Réglages de base</translation>
    </message>
    <message>
        <source>Auto play all camera when app start</source>
        <translation>Lire toutes les caméras au démarrage</translation>
    </message>
    <message>
        <source>Need login when app start</source>
        <translation>Connexion requise au démarrage</translation>
    </message>
    <message>
        <source>Lock screen and login password:</source>
        <translation>Mot de passe écran/connexion&#xa0;:</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Record path:</source>
        <translation>Dossier d&apos;enreg.&#xa0;:</translation>
    </message>
    <message>
        <source>Record time length:</source>
        <translation>Durée d&apos;enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Rewrite record when disk less than</source>
        <translation>Écraser si l&apos;espace disque est sous</translation>
    </message>
    <message>
        <source>GB </source>
        <translation>Go </translation>
    </message>
    <message>
        <source>Stop record when disk less than</source>
        <translation>Arrêter si l&apos;espace disque est sous</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>Autres réglages</translation>
    </message>
    <message>
        <source>Video display mode:</source>
        <translation>Mode d&apos;affichage vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>P2P SDK Version:</source>
        <translation>Version SDK P2P&#xa0;:</translation>
    </message>
    <message>
        <source>No P2P SDK Version:</source>
        <translation>Version SDK sans P2P&#xa0;:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>GPU Display</source>
        <translation>Affichage GPU</translation>
    </message>
    <message>
        <source>No GPU Display</source>
        <translation>Sans GPU</translation>
    </message>
    <message>
        <source>Save the information successfully!</source>
        <translation>Informations enregistrées&#xa0;!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de l&apos;enregistrement&#xa0;!</translation>
    </message>
    <message>
        <source>Input password cannot be empty!</source>
        <translation>Le mot de passe est vide&#xa0;!</translation>
    </message>
    <message>
        <source>Record path can&apos;t be empty!</source>
        <translation>Le dossier d&apos;enregistrement est vide&#xa0;!</translation>
    </message>
    <message>
        <source>Turn off the recording before changing the path!</source>
        <translation>Arrêtez l&apos;enregistrement avant de changer de dossier&#xa0;!</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
</context>
<context>
    <name>ZQ_LogWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>ZQ_LoginDlg</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Login failed, the username or password is error!</source>
        <translation>Échec&#xa0;: identifiant ou mot de passe incorrect&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Local Record Player</source>
        <translation>Lecteur d&apos;enregistrements</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>Dossier&#xa0;: %1
Fichier&#xa0;: %2
Fichier@2x&#xa0;: %3
Taille&#xa0;: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
    <message>
        <source>Current is the first file!</source>
        <translation>C&apos;est le premier fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Current is the last file!</source>
        <translation>C&apos;est le dernier fichier&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayerWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>Échec de la lecture vidéo&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_MapWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Onglet 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Onglet 2</translation>
    </message>
    <message>
        <source>Please Login Orvixnet Cloud!</source>
        <translation>Connectez-vous au cloud Orvixnet&#xa0;!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>register Orvixnet</source>
        <translation>Créer un compte Orvixnet</translation>
    </message>
    <message>
        <source>Choose Map:</source>
        <translation>Carte&#xa0;:</translation>
    </message>
    <message>
        <source>Auto Connect and play video when alarm trigger</source>
        <translation>Connecter et lire la vidéo lors d&apos;une alarme</translation>
    </message>
    <message>
        <source>Pop Tips when alarm trigger</source>
        <translation>Afficher une alerte lors d&apos;une alarme</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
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
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>ZQ_PlayBackWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Local record</source>
        <translation>Vidéos locales</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Type de média</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>Vidéos SD/TF</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Type d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planifié</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Please choose one device!</source>
        <translation>Veuillez choisir un appareil&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_RGBVideoPlayer</name>
    <message>
        <source>Start or stop video</source>
        <translation>Démarrer/arrêter la vidéo</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>Capture d&apos;image</translation>
    </message>
    <message>
        <source>Start or stop record</source>
        <translation>Démarrer/arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start or stop listen</source>
        <translation>Démarrer/arrêter l&apos;écoute</translation>
    </message>
    <message>
        <source>Start or stop talk</source>
        <translation>Démarrer/arrêter l&apos;interphone</translation>
    </message>
    <message>
        <source>Start or stop infrate</source>
        <translation>Activer/désactiver l&apos;infrarouge</translation>
    </message>
    <message>
        <source>Horizontal mirror flip</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Vertical mirror flip</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Switch the resolution</source>
        <translation>Changer de résolution</translation>
    </message>
    <message>
        <source>Turn on intercom successfully!</source>
        <translation>Interphone activé&#xa0;!</translation>
    </message>
    <message>
        <source>Open the intercom failed because someone is using it!</source>
        <translation>Interphone déjà utilisé par quelqu&apos;un&#xa0;!</translation>
    </message>
    <message>
        <source>Open the intercom failed because of an unknown error!</source>
        <translation>Échec de l&apos;interphone&#xa0;: erreur inconnue&#xa0;!</translation>
    </message>
    <message>
        <source>Manually record</source>
        <translation>Enregistrement manuel</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>Capture enregistrée&#xa0;!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>Échec de la capture&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_SettingsFrame</name>
    <message>
        <source>Camera is offline</source>
        <translation>Caméra hors ligne</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>Le mot de passe est trop long&#xa0;!</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>Le mot de passe ne peut contenir&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ZQ_ShowBigImageDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <source>Local Picture</source>
        <translation>Image locale</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>Impossible de charger %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;, %2x%3, Depth: %4</source>
        <translation>« %1 » ouvert, %2x%3, profondeur&#xa0;: %4</translation>
    </message>
    <message>
        <source>Current file is the first picture!</source>
        <translation>C&apos;est la première image&#xa0;!</translation>
    </message>
    <message>
        <source>Current file is the last picture!</source>
        <translation>C&apos;est la dernière image&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZQ_TimerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>&lt;h1&gt; %1 &lt;/h1&gt;</source>
        <translation>&lt;h1&gt; %1 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>You lock screen succeed!</source>
        <translation>Écran verrouillé&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</source>
        <translation>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</translation>
    </message>
    <message>
        <source>You need input password when you operate the app next time</source>
        <translation>Le mot de passe sera demandé à la prochaine utilisation</translation>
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
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>One screen</source>
        <translation>1 écran</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>4 écrans</translation>
    </message>
    <message>
        <source>Nine screen</source>
        <translation>9 écrans</translation>
    </message>
    <message>
        <source>Swicth more screen</source>
        <translation>Plus d&apos;écrans</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>The Camera is Playing!</source>
        <translation>Cette caméra est déjà en lecture&#xa0;!</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Add group failed!</source>
        <translation>Échec de l&apos;ajout du groupe&#xa0;!</translation>
    </message>
    <message>
        <source>Can not delete the default group!</source>
        <translation>Impossible de supprimer le groupe par défaut&#xa0;!</translation>
    </message>
    <message>
        <source>Are you sure to delete the group?</source>
        <translation>Supprimer ce groupe&#xa0;?</translation>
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
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
</TS>
