<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CDeviceListWgt</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeRow</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>CGroupRowWgt</name>
    <message>
        <source>P2P Device</source>
        <translation>Dispositivo P2P</translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation>Dispositivo IP</translation>
    </message>
    <message>
        <source>Default P2P Group</source>
        <translation>Grupo P2P por defecto</translation>
    </message>
    <message>
        <source>Default IP Group</source>
        <translation>Grupo IP por defecto</translation>
    </message>
    <message>
        <source>Please input valid group name!</source>
        <translation>¡Introduzca un nombre de grupo válido!</translation>
    </message>
    <message>
        <source>Editing group infomation failed!</source>
        <translation>¡Error al editar el grupo!</translation>
    </message>
    <message>
        <source>Successfully edit group infomation!</source>
        <translation>¡Grupo editado correctamente!</translation>
    </message>
</context>
<context>
    <name>CPictureViewer</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>&amp;Add Images...</source>
        <translation>&amp;Añadir imágenes...</translation>
    </message>
    <message>
        <source>Add &amp;Sample Images...</source>
        <translation>Añadir imágenes de &amp;ejemplo...</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>&amp;Quitar todas las imágenes</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>Mostrar en carpeta</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Show Big...</source>
        <translation>&amp;Ver en grande...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>Seleccione un elemento.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>¿Eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Abrir imágenes</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>Carpeta: %1
Archivo: %2
Archivo@2x: %3
Tamaño: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
</context>
<context>
    <name>CSDRecordItem</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>11111</source>
        <translation>11111</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descargar</translation>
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
        <translation>Formulario</translation>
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
        <translation>Reloj digital</translation>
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
        <translation>Opciones de color...</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Servicio no disponible</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>El objeto QMediaPlayer no tiene un servicio válido.
Compruebe que los plugins multimedia están instalados.</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Abrir archivos</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Reproducción interrumpida</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Cargando búfer %4%</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Color Options</source>
        <translation>Opciones de color</translation>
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
        <translation>En vivo</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>Vídeo en vivo</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Local settings</source>
        <translation>Ajustes locales</translation>
    </message>
    <message>
        <source>Plan record</source>
        <translation>Grabación programada</translation>
    </message>
    <message>
        <source>Plan record settings</source>
        <translation>Programar grabación</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Bloquear pantalla</translation>
    </message>
    <message>
        <source>All connnected devices will be played automatically.</source>
        <translation>Todos los dispositivos conectados se reproducirán automáticamente.</translation>
    </message>
    <message>
        <source>Are you sure to quit app?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
</context>
<context>
    <name>PMBQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>Código QR de %1</translation>
    </message>
</context>
<context>
    <name>PMBWaitDialog</name>
    <message>
        <source>Remain</source>
        <translation>Quedan </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation> segundos</translation>
    </message>
</context>
<context>
    <name>PlanRecordWgt</name>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
</context>
<context>
    <name>WCustomMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>WTipsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>cance</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>Remain %1 seconds</source>
        <translation>Quedan %1 segundos</translation>
    </message>
</context>
<context>
    <name>ZQImage</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordListWgt</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>&amp;Quitar todas las imágenes</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>Mostrar en carpeta</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>Seleccione un elemento.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>¿Eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Image (*.jpg *.png *.bmp)</source>
        <translation>Imagen (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1</source>
        <translation>No se pudo guardar la imagen en %1</translation>
    </message>
    <message>
        <source>Save  &amp;S</source>
        <translation>Guardar  &amp;S</translation>
    </message>
    <message>
        <source>Quit  &amp;Q</source>
        <translation>Salir  &amp;Q</translation>
    </message>
</context>
<context>
    <name>ZQMP4PlayerDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>ZQSDCardRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>File: %1
Begin: %2
End: %3</source>
        <translation>Archivo: %1
Inicio: %2
Fin: %3</translation>
    </message>
    <message>
        <source>Current is the last page!</source>
        <translation>¡Ya está en la última página!</translation>
    </message>
    <message>
        <source>Current is the first page!</source>
        <translation>¡Ya está en la primera página!</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Camera is offline</source>
        <translation>Cámara desconectada</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>¡Error al reproducir el vídeo!</translation>
    </message>
    <message>
        <source>Current file is the first video!</source>
        <translation>¡Es el primer vídeo!</translation>
    </message>
    <message>
        <source>Current file is the last video!</source>
        <translation>¡Es el último vídeo!</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Show list</source>
        <translation>Mostrar lista</translation>
    </message>
    <message>
        <source>Hide list</source>
        <translation>Ocultar lista</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>¡Captura guardada!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>¡Error al guardar la captura!</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Play next video</source>
        <translation>Vídeo siguiente</translation>
    </message>
    <message>
        <source>Play previous video</source>
        <translation>Vídeo anterior</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>Capturar imagen</translation>
    </message>
</context>
<context>
    <name>ZQVideoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_AlarmTimeWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Alarm Time Setting</source>
        <translation>Horario de alarma</translation>
    </message>
    <message>
        <source>Alarm time:</source>
        <translation>Horario de alarma:</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Todo el tiempo</translation>
    </message>
    <message>
        <source>Clear time</source>
        <translation>Borrar horario</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_IODetectWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>IO Dection Setting</source>
        <translation>Detección de E/S</translation>
    </message>
    <message>
        <source>I/O setting:</source>
        <translation>Ajuste de E/S:</translation>
    </message>
    <message>
        <source>IO Check</source>
        <translation>Comprobar E/S</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Tipo de sensor:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>Normal abierto</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>Normal cerrado</translation>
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
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Linkage Alarm Setting</source>
        <translation>Alarma vinculada</translation>
    </message>
    <message>
        <source>Send picture to E-mail when receive alarm.</source>
        <translation>Enviar imagen por e-mail al recibir una alarma.</translation>
    </message>
    <message>
        <source>E-mail setting</source>
        <translation>Ajustes de e-mail</translation>
    </message>
    <message>
        <source>Send picture to FTP server when receive alarm.</source>
        <translation>Enviar imagen al servidor FTP al recibir una alarma.</translation>
    </message>
    <message>
        <source>FTP setting</source>
        <translation>Ajustes de FTP</translation>
    </message>
    <message>
        <source>Send video to FTP server when receive alarm.</source>
        <translation>Enviar vídeo al servidor FTP al recibir una alarma.</translation>
    </message>
    <message>
        <source>Send picture to memory when receive alarm.</source>
        <translation>Guardar imagen en la memoria al recibir una alarma.</translation>
    </message>
    <message>
        <source>Send video to memory when receive alarm.</source>
        <translation>Guardar vídeo en la memoria al recibir una alarma.</translation>
    </message>
    <message>
        <source>Linkage I/O output when receive alarm.</source>
        <translation>Activar salida de E/S al recibir una alarma.</translation>
    </message>
    <message>
        <source>Output time:</source>
        <translation>Duración de salida:</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Linkage preset bit when receive alarm.</source>
        <translation>Ir a preset al recibir una alarma.</translation>
    </message>
    <message>
        <source>Preset bit:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Linkage speaker when receive alarm.</source>
        <translation>Activar altavoz al recibir una alarma.</translation>
    </message>
    <message>
        <source>Time length:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Trigger linkage alarm method</source>
        <translation>Modo de disparo de alarma vinculada</translation>
    </message>
    <message>
        <source>Alone Trigger</source>
        <translation>Disparo individual</translation>
    </message>
    <message>
        <source>Combination Trigger</source>
        <translation>Disparo combinado</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_MontionDetectWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Motion Dectect Setting</source>
        <translation>Detección de movimiento</translation>
    </message>
    <message>
        <source>Window1</source>
        <translation>Ventana1</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilidad:</translation>
    </message>
    <message>
        <source>Window2</source>
        <translation>Ventana2</translation>
    </message>
    <message>
        <source>Window3</source>
        <translation>Ventana3</translation>
    </message>
    <message>
        <source>Window4</source>
        <translation>Ventana4</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_TemperDectectWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Temperature Dectect Setting</source>
        <translation>Detección de temperatura</translation>
    </message>
    <message>
        <source>Temperature alarm check:</source>
        <translation>Alarma de temperatura:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Lower than:</source>
        <translation>Menor que:</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Higher than:</source>
        <translation>Mayor que:</translation>
    </message>
    <message>
        <source>Humidity Alarm Check:</source>
        <translation>Alarma de humedad:</translation>
    </message>
    <message>
        <source>Always Open</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Always Close</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source> Lower than:</source>
        <translation> Menor que:</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Voice Dectect Setting</source>
        <translation>Detección de sonido</translation>
    </message>
    <message>
        <source>Voice detect:</source>
        <translation>Detección de sonido:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Voice detect sensitivity:</source>
        <translation>Sensibilidad:</translation>
    </message>
</context>
<context>
    <name>ZQ_AddDeviceDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Camera name:</source>
        <translation>Nombre de cámara:</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Camera type:</source>
        <translation>Tipo de cámara:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Camera group:</source>
        <translation>Grupo de cámara:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>Buscar en LAN</translation>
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
        <translation>Añadir dispositivos</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>Sin P2P</translation>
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
        <translation>¡El usuario no puede estar vacío!</translation>
    </message>
    <message>
        <source>input did invalid!</source>
        <translation>¡DID no válido!</translation>
    </message>
    <message>
        <source>IP input invalid!</source>
        <translation>¡IP no válida!</translation>
    </message>
    <message>
        <source>input camera name invalid!</source>
        <translation>¡Nombre de cámara no válido!</translation>
    </message>
    <message>
        <source>Save failed for the device already exists!</source>
        <translation>Error al guardar: ¡el dispositivo ya existe!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>¡Error al guardar!</translation>
    </message>
    <message>
        <source>Save Success, Do you want close the dialog?</source>
        <translation>Guardado. ¿Cerrar el diálogo?</translation>
    </message>
    <message>
        <source>()</source>
        <translation>()</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>Firmware del sistema:</translation>
    </message>
    <message>
        <source>App firmware version:</source>
        <translation>Firmware de la app:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>Puerto HTTP:</translation>
    </message>
    <message>
        <source>Mac address:</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Puerta de enlace:</translation>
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
        <translation>Máscara de subred:</translation>
    </message>
    <message>
        <source>DID Create QR</source>
        <translation>QR del DID</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>Cambiar IP</translation>
    </message>
    <message>
        <source>Auto get IP address</source>
        <translation>Obtener IP automáticamente</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>Puerto HTTP:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Port input invalid!</source>
        <translation>¡Puerto no válido!</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Http port</source>
        <translation>Puerto HTTP</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Puerto HTTP</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Do you sure to setting the device information?</source>
        <translation>¿Aplicar la configuración al dispositivo?</translation>
    </message>
    <message>
        <source>Subnet mask input invalid!</source>
        <translation>¡Máscara de subred no válida!</translation>
    </message>
    <message>
        <source>Gateway input invalid!</source>
        <translation>¡Puerta de enlace no válida!</translation>
    </message>
    <message>
        <source>DNS input invalid!</source>
        <translation>¡DNS no válido!</translation>
    </message>
    <message>
        <source>Succeed!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>No initialized!</source>
        <translation>¡No inicializado!</translation>
    </message>
    <message>
        <source>param invalid!</source>
        <translation>¡Parámetro no válido!</translation>
    </message>
    <message>
        <source>Username or password wrong!</source>
        <translation>¡Usuario o contraseña incorrectos!</translation>
    </message>
    <message>
        <source>Need authentication!</source>
        <translation>¡Se requiere autenticación!</translation>
    </message>
    <message>
        <source>No net adapter!</source>
        <translation>¡No hay adaptador de red!</translation>
    </message>
    <message>
        <source>Get adapter failed!</source>
        <translation>¡Error al obtener el adaptador!</translation>
    </message>
    <message>
        <source>Create sockect failed!</source>
        <translation>¡Error al crear el socket!</translation>
    </message>
    <message>
        <source>Set up the device information failed!</source>
        <translation>¡Error al configurar el dispositivo!</translation>
    </message>
    <message>
        <source>Successfully set up the device information!</source>
        <translation>¡Dispositivo configurado correctamente!</translation>
    </message>
    <message>
        <source>Set up information successfully!</source>
        <translation>¡Configuración aplicada!</translation>
    </message>
    <message>
        <source>Device is restarting...,Please try again later.</source>
        <translation>El dispositivo se está reiniciando. Inténtelo más tarde.</translation>
    </message>
</context>
<context>
    <name>ZQ_AddUserInfoDlg</name>
    <message>
        <source>Add User</source>
        <translation>Añadir usuario</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Rol:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
</context>
<context>
    <name>ZQ_AppManager</name>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Janpanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Tradition Chinese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Invalid ID</source>
        <translation>ID no válido</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>Username or password error</source>
        <translation>Usuario o contraseña incorrectos</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>App no válida</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>Demasiados usuarios</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This program is running already.</source>
        <translation>El programa ya se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_AudioSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Códec de vídeo</translation>
    </message>
    <message>
        <source>Picture  rate:</source>
        <translation>Calidad de imagen:</translation>
    </message>
    <message>
        <source>First Stream Settings</source>
        <translation>Flujo principal</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fotogramas/s:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Tasa de bits:</translation>
    </message>
    <message>
        <source>Rate Control:</source>
        <translation>Control de tasa:</translation>
    </message>
    <message>
        <source>Sound Open:</source>
        <translation>Sonido:</translation>
    </message>
    <message>
        <source>Second Stream Settings</source>
        <translation>Flujo secundario</translation>
    </message>
    <message>
        <source>Third Stream Settings</source>
        <translation>Tercer flujo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Audio Set</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ajustes de audio</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>Códec de audio:</translation>
    </message>
    <message>
        <source>Microphone volume:</source>
        <translation>Volumen del micrófono:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>Volumen del altavoz:</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Nombre del dispositivo:</translation>
    </message>
    <message>
        <source>Overlay device name:</source>
        <translation>Mostrar nombre:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Overlay device time:</source>
        <translation>Mostrar hora:</translation>
    </message>
    <message>
        <source>Overlay temperature:</source>
        <translation>Mostrar temperatura:</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <translation>Visión nocturna</translation>
    </message>
    <message>
        <source>Switch Model:</source>
        <translation>Modo de cambio:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Switch the brightness:</source>
        <translation>Umbral de brillo:</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Manually:</source>
        <translation>Manual:</translation>
    </message>
    <message>
        <source>Night model</source>
        <translation>Modo noche</translation>
    </message>
    <message>
        <source>Day model</source>
        <translation>Modo día</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Night time:</source>
        <translation>Horario nocturno:</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Dynamic DNS Settings</source>
        <translation>DNS dinámico</translation>
    </message>
    <message>
        <source>Manufacturer dynamic DNS</source>
        <translation>DDNS del fabricante</translation>
    </message>
    <message>
        <source>DDNS sevice:</source>
        <translation>Servicio DDNS:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>DDNS :</source>
        <translation>DDNS :</translation>
    </message>
    <message>
        <source>Third party dynamic DNS</source>
        <translation>DDNS de terceros</translation>
    </message>
    <message>
        <source>Dynamic DNS sevice</source>
        <translation>Servicio DDNS</translation>
    </message>
    <message>
        <source>Dynamic DNS server:</source>
        <translation>Servidor DDNS:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_DeviceInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Estado del dispositivo</translation>
    </message>
    <message>
        <source>Current Visitor number:</source>
        <translation>Usuarios conectados:</translation>
    </message>
    <message>
        <source>Network Status:</source>
        <translation>Estado de la red:</translation>
    </message>
    <message>
        <source>SD/TF Record Status:</source>
        <translation>Grabación SD/TF:</translation>
    </message>
    <message>
        <source>SD/TF Status:</source>
        <translation>Estado SD/TF:</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>System Firm Version:</source>
        <translation>Firmware del sistema:</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>Versión P2P:</translation>
    </message>
    <message>
        <source>P2P Build Time:</source>
        <translation>Compilación P2P:</translation>
    </message>
    <message>
        <source>Current visitor number:</source>
        <translation>Usuarios conectados:</translation>
    </message>
    <message>
        <source>Network status:</source>
        <translation>Estado de la red:</translation>
    </message>
    <message>
        <source>Memory card recording status:</source>
        <translation>Grabación en tarjeta:</translation>
    </message>
    <message>
        <source>Memory card status:</source>
        <translation>Estado de la tarjeta:</translation>
    </message>
    <message>
        <source>MAC address:</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <source>LAN IP address:</source>
        <translation>IP de LAN:</translation>
    </message>
    <message>
        <source>WAN IP address:</source>
        <translation>IP de WAN:</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>Firmware del sistema:</translation>
    </message>
    <message>
        <source>P2P version:</source>
        <translation>Versión P2P:</translation>
    </message>
    <message>
        <source>P2P bulid time:</source>
        <translation>Compilación P2P:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_NetworkSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Ajustes de red</translation>
    </message>
    <message>
        <source>Auto get</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Máscara de subred:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Puerta de enlace:</translation>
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
        <translation>Puerto HTTP:</translation>
    </message>
    <message>
        <source>Port mapping:</source>
        <translation>Mapeo de puertos:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>RTSP check:</source>
        <translation>RTSP activo:</translation>
    </message>
    <message>
        <source>RTSP port:</source>
        <translation>Puerto RTSP:</translation>
    </message>
    <message>
        <source>Omvif</source>
        <translation>Omvif</translation>
    </message>
    <message>
        <source>Omvif setting:</source>
        <translation>Ajuste Omvif:</translation>
    </message>
    <message>
        <source>Omvif check:</source>
        <translation>Omvif activo:</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_OtherSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>OSD Setting</source>
        <translation>Ajustes OSD</translation>
    </message>
    <message>
        <source>OSD Settting</source>
        <translation>Ajustes OSD</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Nombre del dispositivo:</translation>
    </message>
    <message>
        <source>Overlay name</source>
        <translation>Mostrar nombre</translation>
    </message>
    <message>
        <source>Overlay time</source>
        <translation>Mostrar hora</translation>
    </message>
    <message>
        <source>Display temperature and humidity</source>
        <translation>Mostrar temperatura y humedad</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Ajustes de audio</translation>
    </message>
    <message>
        <source>Mic volume:</source>
        <translation>Micrófono:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>Volumen del altavoz:</translation>
    </message>
    <message>
        <source>AC Frequency</source>
        <translation>Frecuencia de red</translation>
    </message>
    <message>
        <source>AC frequency:</source>
        <translation>Frecuencia de red:</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Reboot camera</source>
        <translation>Reiniciar cámara</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>Setting camera information failed!</source>
        <translation>¡Error al configurar la cámara!</translation>
    </message>
    <message>
        <source>Are you sure to reboot camera?</source>
        <translation>¿Reiniciar la cámara?</translation>
    </message>
    <message>
        <source>Are you sure to reset camera to default param?</source>
        <translation>¿Restaurar la cámara a los valores de fábrica?</translation>
    </message>
    <message>
        <source>Set up successfully!</source>
        <translation>¡Configuración aplicada!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_SDCardSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>SD/TF card management</source>
        <translation>Gestión de tarjeta SD/TF</translation>
    </message>
    <message>
        <source>SD/TF card status:</source>
        <translation>Estado de la tarjeta:</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Capacidad total:</translation>
    </message>
    <message>
        <source>Surplus capacity:</source>
        <translation>Espacio libre:</translation>
    </message>
    <message>
        <source>Find SD/TF record</source>
        <translation>Buscar grabaciones SD/TF</translation>
    </message>
    <message>
        <source>Find SD/TF picture</source>
        <translation>Buscar imágenes SD/TF</translation>
    </message>
    <message>
        <source>If you insert a 64GB above capacity card, please use the formatting features, the SD/ TF card format, and then view the SD/ TF Card status.</source>
        <translation>Si inserta una tarjeta de más de 64 GB, formatee primero la tarjeta SD/TF con la función de formateo y después compruebe su estado.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Format SD/TF card</source>
        <translation>Formatear tarjeta SD/TF</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>Grabaciones SD/TF</translation>
    </message>
    <message>
        <source>SD/TF Plan Record</source>
        <translation>Grabación programada SD/TF</translation>
    </message>
    <message>
        <source>Plan record:</source>
        <translation>Grabación programada:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Record file time:</source>
        <translation>Duración de archivo:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes</source>
        <translation>La duración de grabación puede ser de 2 a 15 minutos</translation>
    </message>
    <message>
        <source>Video stream:</source>
        <translation>Flujo de vídeo:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertada</translation>
    </message>
    <message>
        <source>No Insert</source>
        <translation>No insertada</translation>
    </message>
    <message>
        <source>Do you sure to format memory card?</source>
        <translation>¿Formatear la tarjeta de memoria?</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes!</source>
        <translation>¡La duración de grabación puede ser de 2 a 15 minutos!</translation>
    </message>
    <message>
        <source>Set memory card information failed!</source>
        <translation>¡Error al configurar la tarjeta!</translation>
    </message>
    <message>
        <source>Set memory card information succced!</source>
        <translation>¡Tarjeta configurada correctamente!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_TimeSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>Ajustes de hora</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Hora actual:</translation>
    </message>
    <message>
        <source>TimeZone setting:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Automatic synchronize with PC:</source>
        <translation>Sincronizar con el PC:</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Open NTP Server</source>
        <translation>Activar servidor NTP</translation>
    </message>
    <message>
        <source>NTP server:</source>
        <translation>Servidor NTP:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Set datetime information failed!</source>
        <translation>¡Error al ajustar la fecha y hora!</translation>
    </message>
    <message>
        <source>Set datetime information succeed!</source>
        <translation>¡Fecha y hora ajustadas!</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Ajustes de usuario</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Rol:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>Current Login User</source>
        <translation>Usuario actual</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Tipo de usuario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>login user</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>user name cannot be empty!</source>
        <translation>¡El usuario no puede estar vacío!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>¡El nombre de usuario es demasiado largo!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>El usuario no puede contener el carácter:</translation>
    </message>
    <message>
        <source>The password cannot be empty!</source>
        <translation>¡La contraseña no puede estar vacía!</translation>
    </message>
    <message>
        <source>More than the maximum number of users.</source>
        <translation>Se ha superado el número máximo de usuarios.</translation>
    </message>
    <message>
        <source>Are you sure to delete the user?</source>
        <translation>¿Eliminar el usuario?</translation>
    </message>
    <message>
        <source>Current user can&apos;t be deleted!</source>
        <translation>¡No se puede eliminar el usuario actual!</translation>
    </message>
    <message>
        <source>Set user information failed!</source>
        <translation>¡Error al configurar el usuario!</translation>
    </message>
    <message>
        <source>Edit user information succeed!</source>
        <translation>¡Usuario editado correctamente!</translation>
    </message>
    <message>
        <source>Edit user information failed!</source>
        <translation>¡Error al editar el usuario!</translation>
    </message>
    <message>
        <source>Delete user information succeed!</source>
        <translation>¡Usuario eliminado correctamente!</translation>
    </message>
    <message>
        <source>Delete user information failed!</source>
        <translation>¡Error al eliminar el usuario!</translation>
    </message>
    <message>
        <source>Add user information succeed!</source>
        <translation>¡Usuario añadido correctamente!</translation>
    </message>
    <message>
        <source>Add user information failed!</source>
        <translation>¡Error al añadir el usuario!</translation>
    </message>
    <message>
        <source>Set user information succeed!</source>
        <translation>¡Usuario configurado correctamente!</translation>
    </message>
    <message>
        <source>Device is rebooting, please wait a moment!</source>
        <translation>El dispositivo se está reiniciando, ¡espere un momento!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_WiFiSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>WiFi Setting</source>
        <translation>Ajustes WiFi</translation>
    </message>
    <message>
        <source>WiFi search list:</source>
        <translation>Redes WiFi:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Open WiFi:</source>
        <translation>Activar WiFi:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Seguridad:</translation>
    </message>
    <message>
        <source>Encrypt:</source>
        <translation>Cifrado:</translation>
    </message>
    <message>
        <source>WiFi password:</source>
        <translation>Contraseña WiFi:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Infraestructura</translation>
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
        <translation>Tipo de cifrado</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Intensidad de señal</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>¡El SSID no puede estar vacío!</translation>
    </message>
    <message>
        <source>The WiFi SSID exceeds the maximum number of characters!</source>
        <translation>¡El SSID WiFi es demasiado largo!</translation>
    </message>
    <message>
        <source>The WiFi SSID cannot contain charracter:</source>
        <translation>El SSID WiFi no puede contener el carácter:</translation>
    </message>
    <message>
        <source>Test WiFi failed!</source>
        <translation>¡Error en la prueba WiFi!</translation>
    </message>
    <message>
        <source>Set WiFi information failed!</source>
        <translation>¡Error al configurar la WiFi!</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Tipo de cifrado</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Intensidad de señal</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Test WiFi success!</source>
        <translation>¡Prueba WiFi correcta!</translation>
    </message>
    <message>
        <source>Set WiFi information to success!</source>
        <translation>¡WiFi configurada correctamente!</translation>
    </message>
    <message>
        <source>Device rebooting,please wait a moment!</source>
        <translation>El dispositivo se está reiniciando, ¡espere un momento!</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAdvanceSetDlg</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>WiFi Set</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>SD/TF Set</source>
        <translation>SD/TF</translation>
    </message>
    <message>
        <source>Other Set</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAlarmSetDlg</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Ajustes de alarma</translation>
    </message>
    <message>
        <source>Temperature lower limit</source>
        <translation>Límite inferior de temperatura</translation>
    </message>
    <message>
        <source>Temperature upper limit</source>
        <translation>Límite superior de temperatura</translation>
    </message>
    <message>
        <source>Humidity lower limit</source>
        <translation>Límite inferior de humedad</translation>
    </message>
    <message>
        <source>Humidity upper limit</source>
        <translation>Límite superior de humedad</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 debe estar entre %2 y %3.</translation>
    </message>
    <message>
        <source>Alarm setting failed!</source>
        <translation>¡Error al configurar la alarma!</translation>
    </message>
    <message>
        <source>The alarm setting is successful!</source>
        <translation>¡Alarma configurada correctamente!</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>I/O Detect</source>
        <translation>E/S</translation>
    </message>
    <message>
        <source>Temperature Detect</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Voice Detect</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Linkage Alarm</source>
        <translation>Vinculación</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Nombre del equipo:</translation>
    </message>
    <message>
        <source>DDNS/IP:</source>
        <translation>DDNS/IP:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>Puerto HTTP:</translation>
    </message>
    <message>
        <source>Device type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Editar dispositivo</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>Sin P2P</translation>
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
        <translation>¡Usuario no válido!</translation>
    </message>
    <message>
        <source>Device name is invalid!</source>
        <translation>¡Nombre de dispositivo no válido!</translation>
    </message>
    <message>
        <source>DID is invalid!</source>
        <translation>¡DID no válido!</translation>
    </message>
    <message>
        <source>IP is invalid!</source>
        <translation>¡IP no válida!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>¡El nombre de usuario es demasiado largo!</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>¡La contraseña es demasiado larga!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>El usuario no puede contener el carácter:</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>La contraseña no puede contener el carácter:</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>¡Error al guardar!</translation>
    </message>
    <message>
        <source>Save device succeed!</source>
        <translation>¡Dispositivo guardado!</translation>
    </message>
    <message>
        <source>Do you sure to delete the device?</source>
        <translation>¿Eliminar el dispositivo?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>¡Error al eliminar!</translation>
    </message>
</context>
<context>
    <name>ZQ_EmailSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Sender Information</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Puerto del servidor:</translation>
    </message>
    <message>
        <source>Security type:</source>
        <translation>Seguridad:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>E-mail del remitente:</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <source>E-mail topic:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>E-mail content:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>Destinatario1:</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>Destinatario2:</translation>
    </message>
    <message>
        <source>Test E-mail</source>
        <translation>Probar e-mail</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Email Setting</source>
        <translation>Ajustes de e-mail</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNA</translation>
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
        <translation>¡El nombre de usuario es demasiado largo!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>El usuario no puede contener el carácter:</translation>
    </message>
    <message>
        <source>Set E-mail information failed!</source>
        <translation>¡Error al configurar el e-mail!</translation>
    </message>
    <message>
        <source>Please input valid E-mail Server port!</source>
        <translation>¡Introduzca un puerto de servidor válido!</translation>
    </message>
    <message>
        <source>Testing!</source>
        <translation>¡Probando!</translation>
    </message>
    <message>
        <source>Testing... Please wait a moment.</source>
        <translation>Probando... Espere un momento.</translation>
    </message>
    <message>
        <source>Set E-mail information succeed!</source>
        <translation>¡E-mail configurado correctamente!</translation>
    </message>
    <message>
        <source>Test E-mail succeed!</source>
        <translation>¡Prueba de e-mail correcta!</translation>
    </message>
    <message>
        <source>Test E-mail failed for error!</source>
        <translation>Prueba de e-mail fallida: ¡error!</translation>
    </message>
    <message>
        <source>Test E-mail failed for connect error!</source>
        <translation>Prueba de e-mail fallida: ¡error de conexión!</translation>
    </message>
    <message>
        <source>Test E-mail failed for authroize error!</source>
        <translation>Prueba de e-mail fallida: ¡error de autenticación!</translation>
    </message>
    <message>
        <source>Test E-mail failed for testing!</source>
        <translation>Prueba de e-mail fallida: ¡prueba en curso!</translation>
    </message>
    <message>
        <source>Test E-mail failed!</source>
        <translation>¡Prueba de e-mail fallida!</translation>
    </message>
</context>
<context>
    <name>ZQ_FTPSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>FTP Sever Setting</source>
        <translation>Servidor FTP</translation>
    </message>
    <message>
        <source>FTP server address:</source>
        <translation>Dirección del servidor FTP:</translation>
    </message>
    <message>
        <source>FTP server port:</source>
        <translation>Puerto del servidor FTP:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation>Ajustes de FTP</translation>
    </message>
    <message>
        <source>Please input valid FTP port!</source>
        <translation>¡Introduzca un puerto FTP válido!</translation>
    </message>
    <message>
        <source>FTP information setting failed!</source>
        <translation>¡Error al configurar el FTP!</translation>
    </message>
    <message>
        <source>FTP information is set successfully!</source>
        <translation>¡FTP configurado correctamente!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalPlanRecordDlg</name>
    <message>
        <source>Record Setting</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Record name</source>
        <translation>Nombre del plan</translation>
    </message>
    <message>
        <source>Create time</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Please choose one item!</source>
        <translation>¡Seleccione un elemento!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>¡Error al guardar!</translation>
    </message>
    <message>
        <source>Please choose one item!!</source>
        <translation>¡Seleccione un elemento!!</translation>
    </message>
    <message>
        <source>Are you sure to delete the information?</source>
        <translation>¿Eliminar la información?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>¡Error al eliminar!</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Record name:</source>
        <translation>Nombre del plan:</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>File name invalid!</source>
        <translation>¡Nombre de archivo no válido!</translation>
    </message>
    <message>
        <source>Failed to save for the same record exists!</source>
        <translation>Error al guardar: ¡ya existe ese plan!</translation>
    </message>
    <message>
        <source>Saved Successfully!</source>
        <translation>¡Guardado correctamente!</translation>
    </message>
    <message>
        <source>Save Failed!!</source>
        <translation>¡Error al guardar!!</translation>
    </message>
    <message>
        <source>Save Succeed!!</source>
        <translation>¡Guardado correctamente!!</translation>
    </message>
    <message>
        <source>Successfully deleted!</source>
        <translation>¡Eliminado correctamente!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalSetWnd</name>
    <message>
        <source>Base Setting</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Auto play all camera when app start</source>
        <translation>Reproducir todas las cámaras al iniciar</translation>
    </message>
    <message>
        <source>Need login when app start</source>
        <translation>Pedir inicio de sesión al iniciar</translation>
    </message>
    <message>
        <source>Lock screen and login password:</source>
        <translation>Contraseña de bloqueo y acceso:</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Record path:</source>
        <translation>Ruta de grabación:</translation>
    </message>
    <message>
        <source>Record time length:</source>
        <translation>Duración de grabación:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Rewrite record when disk less than</source>
        <translation>Sobrescribir si el disco tiene menos de</translation>
    </message>
    <message>
        <source>GB </source>
        <translation>GB </translation>
    </message>
    <message>
        <source>Stop record when disk less than</source>
        <translation>Detener grabación si el disco tiene menos de</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>Otros ajustes</translation>
    </message>
    <message>
        <source>Video display mode:</source>
        <translation>Modo de visualización:</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>P2P SDK Version:</source>
        <translation>Versión SDK P2P:</translation>
    </message>
    <message>
        <source>No P2P SDK Version:</source>
        <translation>Versión SDK sin P2P:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>GPU Display</source>
        <translation>Usar GPU</translation>
    </message>
    <message>
        <source>No GPU Display</source>
        <translation>Sin GPU</translation>
    </message>
    <message>
        <source>Save the information successfully!</source>
        <translation>¡Ajustes guardados!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>¡Error al guardar!</translation>
    </message>
    <message>
        <source>Input password cannot be empty!</source>
        <translation>¡La contraseña no puede estar vacía!</translation>
    </message>
    <message>
        <source>Record path can&apos;t be empty!</source>
        <translation>¡La ruta de grabación no puede estar vacía!</translation>
    </message>
    <message>
        <source>Turn off the recording before changing the path!</source>
        <translation>¡Detenga la grabación antes de cambiar la ruta!</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>ZQ_LogWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>ZQ_LoginDlg</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Acceder</translation>
    </message>
    <message>
        <source>Login failed, the username or password is error!</source>
        <translation>Error de inicio de sesión: ¡usuario o contraseña incorrectos!</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Local Record Player</source>
        <translation>Reproductor local</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>Carpeta: %1
Archivo: %2
Archivo@2x: %3
Tamaño: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
    <message>
        <source>Current is the first file!</source>
        <translation>¡Es el primer archivo!</translation>
    </message>
    <message>
        <source>Current is the last file!</source>
        <translation>¡Es el último archivo!</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayerWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>¡Error al reproducir el vídeo!</translation>
    </message>
</context>
<context>
    <name>ZQ_MapWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Pestaña 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Pestaña 2</translation>
    </message>
    <message>
        <source>Please Login Orvixnet Cloud!</source>
        <translation>¡Inicie sesión en Orvixnet Cloud!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Acceder</translation>
    </message>
    <message>
        <source>register Orvixnet</source>
        <translation>Registrarse en Orvixnet</translation>
    </message>
    <message>
        <source>Choose Map:</source>
        <translation>Elegir mapa:</translation>
    </message>
    <message>
        <source>Auto Connect and play video when alarm trigger</source>
        <translation>Conectar y reproducir vídeo al saltar una alarma</translation>
    </message>
    <message>
        <source>Pop Tips when alarm trigger</source>
        <translation>Mostrar aviso al saltar una alarma</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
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
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>ZQ_PlayBackWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Local record</source>
        <translation>Grabaciones locales</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tipo de medio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>Grabaciones SD/TF</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Tipo de grabación</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Programada</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Please choose one device!</source>
        <translation>¡Seleccione un dispositivo!</translation>
    </message>
</context>
<context>
    <name>ZQ_RGBVideoPlayer</name>
    <message>
        <source>Start or stop video</source>
        <translation>Iniciar/detener vídeo</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>Capturar imagen</translation>
    </message>
    <message>
        <source>Start or stop record</source>
        <translation>Iniciar/detener grabación</translation>
    </message>
    <message>
        <source>Start or stop listen</source>
        <translation>Iniciar/detener escucha</translation>
    </message>
    <message>
        <source>Start or stop talk</source>
        <translation>Iniciar/detener conversación</translation>
    </message>
    <message>
        <source>Start or stop infrate</source>
        <translation>Activar/desactivar infrarrojos</translation>
    </message>
    <message>
        <source>Horizontal mirror flip</source>
        <translation>Espejo horizontal</translation>
    </message>
    <message>
        <source>Vertical mirror flip</source>
        <translation>Espejo vertical</translation>
    </message>
    <message>
        <source>Switch the resolution</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>Turn on intercom successfully!</source>
        <translation>¡Intercomunicador activado!</translation>
    </message>
    <message>
        <source>Open the intercom failed because someone is using it!</source>
        <translation>Intercomunicador no disponible: ¡alguien lo está usando!</translation>
    </message>
    <message>
        <source>Open the intercom failed because of an unknown error!</source>
        <translation>Intercomunicador no disponible: ¡error desconocido!</translation>
    </message>
    <message>
        <source>Manually record</source>
        <translation>Grabación manual</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>¡Captura guardada!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>¡Error al guardar la captura!</translation>
    </message>
</context>
<context>
    <name>ZQ_SettingsFrame</name>
    <message>
        <source>Camera is offline</source>
        <translation>Cámara desconectada</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>¡La contraseña es demasiado larga!</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>La contraseña no puede contener el carácter:</translation>
    </message>
</context>
<context>
    <name>ZQ_ShowBigImageDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Local Picture</source>
        <translation>Imagen local</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>No se puede cargar %1: %2</translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;, %2x%3, Depth: %4</source>
        <translation>Abierto «%1», %2x%3, profundidad: %4</translation>
    </message>
    <message>
        <source>Current file is the first picture!</source>
        <translation>¡Es la primera imagen!</translation>
    </message>
    <message>
        <source>Current file is the last picture!</source>
        <translation>¡Es la última imagen!</translation>
    </message>
</context>
<context>
    <name>ZQ_TimerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Añadir cámara</translation>
    </message>
    <message>
        <source>&lt;h1&gt; %1 &lt;/h1&gt;</source>
        <translation>&lt;h1&gt; %1 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>You lock screen succeed!</source>
        <translation>¡Pantalla bloqueada!</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</source>
        <translation>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</translation>
    </message>
    <message>
        <source>You need input password when you operate the app next time</source>
        <translation>La próxima vez deberá introducir la contraseña</translation>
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
        <translation>Añadir cámara</translation>
    </message>
    <message>
        <source>One screen</source>
        <translation>1 pantalla</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>4 pantallas</translation>
    </message>
    <message>
        <source>Nine screen</source>
        <translation>9 pantallas</translation>
    </message>
    <message>
        <source>Swicth more screen</source>
        <translation>Más pantallas</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>The Camera is Playing!</source>
        <translation>¡La cámara ya se está reproduciendo!</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Añadir dispositivo</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Add group failed!</source>
        <translation>¡Error al añadir el grupo!</translation>
    </message>
    <message>
        <source>Can not delete the default group!</source>
        <translation>¡No se puede eliminar el grupo predeterminado!</translation>
    </message>
    <message>
        <source>Are you sure to delete the group?</source>
        <translation>¿Eliminar el grupo?</translation>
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
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar archivo</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
</TS>
