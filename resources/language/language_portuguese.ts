<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>CDeviceListWgt</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeRow</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalhes</translation>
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
        <translation>Grupo P2P padrão</translation>
    </message>
    <message>
        <source>Default IP Group</source>
        <translation>Grupo IP padrão</translation>
    </message>
    <message>
        <source>Please input valid group name!</source>
        <translation>Digite um nome de grupo válido!</translation>
    </message>
    <message>
        <source>Editing group infomation failed!</source>
        <translation>Falha ao editar o grupo!</translation>
    </message>
    <message>
        <source>Successfully edit group infomation!</source>
        <translation>Grupo editado com sucesso!</translation>
    </message>
</context>
<context>
    <name>CPictureViewer</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>&amp;Add Images...</source>
        <translation>&amp;Adicionar imagens...</translation>
    </message>
    <message>
        <source>Add &amp;Sample Images...</source>
        <translation>Adicionar imagens de &amp;exemplo...</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>&amp;Remover todas as imagens</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Show Big...</source>
        <translation>&amp;Ampliar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>Selecione um item.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>Excluir os itens selecionados?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Abrir imagens</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>Pasta: %1
Arquivo: %2
Arquivo@2x: %3
Tamanho: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nenhum&gt;</translation>
    </message>
</context>
<context>
    <name>CSDRecordItem</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>11111</source>
        <translation>11111</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixar</translation>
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
        <translation>Formulário</translation>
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
        <translation>Relógio digital</translation>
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
        <translation>Opções de cor...</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Serviço indisponível</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>O objeto QMediaPlayer não tem um serviço válido.
Verifique se os plugins de mídia estão instalados.</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Abrir arquivos</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Mídia travada</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Carregando buffer %4%</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Color Options</source>
        <translation>Opções de cor</translation>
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
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>Vídeo ao vivo</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Local settings</source>
        <translation>Configurações locais</translation>
    </message>
    <message>
        <source>Plan record</source>
        <translation>Gravação agendada</translation>
    </message>
    <message>
        <source>Plan record settings</source>
        <translation>Agendar gravação</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Bloquear tela</translation>
    </message>
    <message>
        <source>All connnected devices will be played automatically.</source>
        <translation>Todos os dispositivos conectados serão reproduzidos automaticamente.</translation>
    </message>
    <message>
        <source>Are you sure to quit app?</source>
        <translation>Deseja sair do programa?</translation>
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
        <translation>Faltam </translation>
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
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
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
        <translation>OK</translation>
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
        <translation>Salvar</translation>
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
        <translation>Faltam %1 segundos</translation>
    </message>
</context>
<context>
    <name>ZQImage</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordListWgt</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>&amp;Remover todas as imagens</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproduzir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>Selecione um item.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>Excluir os itens selecionados?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Image (*.jpg *.png *.bmp)</source>
        <translation>Imagem (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1</source>
        <translation>Não foi possível salvar a imagem em %1</translation>
    </message>
    <message>
        <source>Save  &amp;S</source>
        <translation>Salvar  &amp;S</translation>
    </message>
    <message>
        <source>Quit  &amp;Q</source>
        <translation>Sair  &amp;Q</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>File: %1
Begin: %2
End: %3</source>
        <translation>Arquivo: %1
Início: %2
Fim: %3</translation>
    </message>
    <message>
        <source>Current is the last page!</source>
        <translation>Esta é a última página!</translation>
    </message>
    <message>
        <source>Current is the first page!</source>
        <translation>Esta é a primeira página!</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduzindo</translation>
    </message>
    <message>
        <source>Camera is offline</source>
        <translation>Câmera offline</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>Falha ao reproduzir o vídeo!</translation>
    </message>
    <message>
        <source>Current file is the first video!</source>
        <translation>Este é o primeiro vídeo!</translation>
    </message>
    <message>
        <source>Current file is the last video!</source>
        <translation>Este é o último vídeo!</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Captura salva com sucesso!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>Falha ao salvar a captura!</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Play next video</source>
        <translation>Próximo vídeo</translation>
    </message>
    <message>
        <source>Play previous video</source>
        <translation>Vídeo anterior</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>Capturar imagem</translation>
    </message>
</context>
<context>
    <name>ZQVideoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_AlarmTimeWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Alarm Time Setting</source>
        <translation>Horário de alarme</translation>
    </message>
    <message>
        <source>Alarm time:</source>
        <translation>Horário de alarme:</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Tempo todo</translation>
    </message>
    <message>
        <source>Clear time</source>
        <translation>Limpar horário</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_IODetectWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>IO Dection Setting</source>
        <translation>Detecção de E/S</translation>
    </message>
    <message>
        <source>I/O setting:</source>
        <translation>Ajuste de E/S:</translation>
    </message>
    <message>
        <source>IO Check</source>
        <translation>Verificar E/S</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Tipo de sensor:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>Normal aberto</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>Normal fechado</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Linkage Alarm Setting</source>
        <translation>Alarme vinculado</translation>
    </message>
    <message>
        <source>Send picture to E-mail when receive alarm.</source>
        <translation>Enviar imagem por e-mail ao receber alarme.</translation>
    </message>
    <message>
        <source>E-mail setting</source>
        <translation>Configurar e-mail</translation>
    </message>
    <message>
        <source>Send picture to FTP server when receive alarm.</source>
        <translation>Enviar imagem ao servidor FTP ao receber alarme.</translation>
    </message>
    <message>
        <source>FTP setting</source>
        <translation>Configurar FTP</translation>
    </message>
    <message>
        <source>Send video to FTP server when receive alarm.</source>
        <translation>Enviar vídeo ao servidor FTP ao receber alarme.</translation>
    </message>
    <message>
        <source>Send picture to memory when receive alarm.</source>
        <translation>Salvar imagem na memória ao receber alarme.</translation>
    </message>
    <message>
        <source>Send video to memory when receive alarm.</source>
        <translation>Salvar vídeo na memória ao receber alarme.</translation>
    </message>
    <message>
        <source>Linkage I/O output when receive alarm.</source>
        <translation>Acionar saída de E/S ao receber alarme.</translation>
    </message>
    <message>
        <source>Output time:</source>
        <translation>Tempo de saída:</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Linkage preset bit when receive alarm.</source>
        <translation>Ir para preset ao receber alarme.</translation>
    </message>
    <message>
        <source>Preset bit:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Linkage speaker when receive alarm.</source>
        <translation>Acionar alto-falante ao receber alarme.</translation>
    </message>
    <message>
        <source>Time length:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Trigger linkage alarm method</source>
        <translation>Modo de disparo do alarme vinculado</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Motion Dectect Setting</source>
        <translation>Detecção de movimento</translation>
    </message>
    <message>
        <source>Window1</source>
        <translation>Janela1</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilidade:</translation>
    </message>
    <message>
        <source>Window2</source>
        <translation>Janela2</translation>
    </message>
    <message>
        <source>Window3</source>
        <translation>Janela3</translation>
    </message>
    <message>
        <source>Window4</source>
        <translation>Janela4</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_TemperDectectWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Temperature Dectect Setting</source>
        <translation>Detecção de temperatura</translation>
    </message>
    <message>
        <source>Temperature alarm check:</source>
        <translation>Alarme de temperatura:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Lower than:</source>
        <translation>Abaixo de:</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Higher than:</source>
        <translation>Acima de:</translation>
    </message>
    <message>
        <source>Humidity Alarm Check:</source>
        <translation>Alarme de umidade:</translation>
    </message>
    <message>
        <source>Always Open</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Always Close</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source> Lower than:</source>
        <translation> Abaixo de:</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Voice Dectect Setting</source>
        <translation>Detecção de som</translation>
    </message>
    <message>
        <source>Voice detect:</source>
        <translation>Detecção de som:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Voice detect sensitivity:</source>
        <translation>Sensibilidade:</translation>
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
        <translation>Nome da câmera:</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Camera type:</source>
        <translation>Tipo de câmera:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Camera group:</source>
        <translation>Grupo da câmera:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>Busca na LAN</translation>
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
        <translation>Adicionar dispositivos</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>Sem P2P</translation>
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
        <translation>O usuário não pode ficar vazio!</translation>
    </message>
    <message>
        <source>input did invalid!</source>
        <translation>DID inválido!</translation>
    </message>
    <message>
        <source>IP input invalid!</source>
        <translation>IP inválido!</translation>
    </message>
    <message>
        <source>input camera name invalid!</source>
        <translation>Nome da câmera inválido!</translation>
    </message>
    <message>
        <source>Save failed for the device already exists!</source>
        <translation>Falha ao salvar: o dispositivo já existe!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Falha ao salvar!</translation>
    </message>
    <message>
        <source>Save Success, Do you want close the dialog?</source>
        <translation>Salvo. Fechar a janela?</translation>
    </message>
    <message>
        <source>()</source>
        <translation>()</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Lembrar senha</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>Firmware do sistema:</translation>
    </message>
    <message>
        <source>App firmware version:</source>
        <translation>Firmware do app:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>Porta HTTP:</translation>
    </message>
    <message>
        <source>Mac address:</source>
        <translation>Endereço MAC:</translation>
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
        <translation>Máscara de sub-rede:</translation>
    </message>
    <message>
        <source>DID Create QR</source>
        <translation>QR do DID</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>Alterar IP</translation>
    </message>
    <message>
        <source>Auto get IP address</source>
        <translation>Obter IP automaticamente</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>Porta HTTP:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Port input invalid!</source>
        <translation>Porta inválida!</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Http port</source>
        <translation>Porta HTTP</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Porta HTTP</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Do you sure to setting the device information?</source>
        <translation>Aplicar as configurações ao dispositivo?</translation>
    </message>
    <message>
        <source>Subnet mask input invalid!</source>
        <translation>Máscara de sub-rede inválida!</translation>
    </message>
    <message>
        <source>Gateway input invalid!</source>
        <translation>Gateway inválido!</translation>
    </message>
    <message>
        <source>DNS input invalid!</source>
        <translation>DNS inválido!</translation>
    </message>
    <message>
        <source>Succeed!</source>
        <translation>Sucesso!</translation>
    </message>
    <message>
        <source>No initialized!</source>
        <translation>Não inicializado!</translation>
    </message>
    <message>
        <source>param invalid!</source>
        <translation>Parâmetro inválido!</translation>
    </message>
    <message>
        <source>Username or password wrong!</source>
        <translation>Usuário ou senha incorretos!</translation>
    </message>
    <message>
        <source>Need authentication!</source>
        <translation>Autenticação necessária!</translation>
    </message>
    <message>
        <source>No net adapter!</source>
        <translation>Nenhum adaptador de rede!</translation>
    </message>
    <message>
        <source>Get adapter failed!</source>
        <translation>Falha ao obter o adaptador!</translation>
    </message>
    <message>
        <source>Create sockect failed!</source>
        <translation>Falha ao criar o socket!</translation>
    </message>
    <message>
        <source>Set up the device information failed!</source>
        <translation>Falha ao configurar o dispositivo!</translation>
    </message>
    <message>
        <source>Successfully set up the device information!</source>
        <translation>Dispositivo configurado com sucesso!</translation>
    </message>
    <message>
        <source>Set up information successfully!</source>
        <translation>Configurado com sucesso!</translation>
    </message>
    <message>
        <source>Device is restarting...,Please try again later.</source>
        <translation>O dispositivo está reiniciando. Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>ZQ_AddUserInfoDlg</name>
    <message>
        <source>Add User</source>
        <translation>Adicionar usuário</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Função:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>Convidado</translation>
    </message>
</context>
<context>
    <name>ZQ_AppManager</name>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Janpanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Tradition Chinese</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>Status desconhecido</translation>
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
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Invalid ID</source>
        <translation>ID inválido</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Username or password error</source>
        <translation>Usuário ou senha incorretos</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>App inválido</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>Limite de usuários excedido</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This program is running already.</source>
        <translation>O programa já está em execução.</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_AudioSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Codec de vídeo</translation>
    </message>
    <message>
        <source>Picture  rate:</source>
        <translation>Qualidade de imagem:</translation>
    </message>
    <message>
        <source>First Stream Settings</source>
        <translation>Stream principal</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Taxa de quadros:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Taxa de bits:</translation>
    </message>
    <message>
        <source>Rate Control:</source>
        <translation>Controle de taxa:</translation>
    </message>
    <message>
        <source>Sound Open:</source>
        <translation>Som:</translation>
    </message>
    <message>
        <source>Second Stream Settings</source>
        <translation>Stream secundário</translation>
    </message>
    <message>
        <source>Third Stream Settings</source>
        <translation>Terceiro stream</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Audio Set</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ajustes de áudio</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>Codec de áudio:</translation>
    </message>
    <message>
        <source>Microphone volume:</source>
        <translation>Volume do microfone:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>Volume do alto-falante:</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <source>Overlay device name:</source>
        <translation>Exibir nome:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Overlay device time:</source>
        <translation>Exibir hora:</translation>
    </message>
    <message>
        <source>Overlay temperature:</source>
        <translation>Exibir temperatura:</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <translation>Visão noturna</translation>
    </message>
    <message>
        <source>Switch Model:</source>
        <translation>Modo de troca:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Switch the brightness:</source>
        <translation>Limite de brilho:</translation>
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
        <translation>Modo noturno</translation>
    </message>
    <message>
        <source>Day model</source>
        <translation>Modo diurno</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Agendado</translation>
    </message>
    <message>
        <source>Night time:</source>
        <translation>Horário noturno:</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Dynamic DNS Settings</source>
        <translation>DNS dinâmico</translation>
    </message>
    <message>
        <source>Manufacturer dynamic DNS</source>
        <translation>DDNS do fabricante</translation>
    </message>
    <message>
        <source>DDNS sevice:</source>
        <translation>Serviço DDNS:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>DDNS :</source>
        <translation>DDNS :</translation>
    </message>
    <message>
        <source>Third party dynamic DNS</source>
        <translation>DDNS de terceiros</translation>
    </message>
    <message>
        <source>Dynamic DNS sevice</source>
        <translation>Serviço DDNS</translation>
    </message>
    <message>
        <source>Dynamic DNS server:</source>
        <translation>Servidor DDNS:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_DeviceInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Status do dispositivo</translation>
    </message>
    <message>
        <source>Current Visitor number:</source>
        <translation>Usuários conectados:</translation>
    </message>
    <message>
        <source>Network Status:</source>
        <translation>Status da rede:</translation>
    </message>
    <message>
        <source>SD/TF Record Status:</source>
        <translation>Gravação SD/TF:</translation>
    </message>
    <message>
        <source>SD/TF Status:</source>
        <translation>Status SD/TF:</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Endereço MAC:</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>System Firm Version:</source>
        <translation>Firmware do sistema:</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>Versão P2P:</translation>
    </message>
    <message>
        <source>P2P Build Time:</source>
        <translation>Compilação P2P:</translation>
    </message>
    <message>
        <source>Current visitor number:</source>
        <translation>Usuários conectados:</translation>
    </message>
    <message>
        <source>Network status:</source>
        <translation>Status da rede:</translation>
    </message>
    <message>
        <source>Memory card recording status:</source>
        <translation>Gravação no cartão:</translation>
    </message>
    <message>
        <source>Memory card status:</source>
        <translation>Status do cartão:</translation>
    </message>
    <message>
        <source>MAC address:</source>
        <translation>Endereço MAC:</translation>
    </message>
    <message>
        <source>LAN IP address:</source>
        <translation>IP da LAN:</translation>
    </message>
    <message>
        <source>WAN IP address:</source>
        <translation>IP da WAN:</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>Firmware do sistema:</translation>
    </message>
    <message>
        <source>P2P version:</source>
        <translation>Versão P2P:</translation>
    </message>
    <message>
        <source>P2P bulid time:</source>
        <translation>Compilação P2P:</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Configurações de rede</translation>
    </message>
    <message>
        <source>Auto get</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Máscara de sub-rede:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Gateway padrão:</translation>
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
        <translation>Porta HTTP:</translation>
    </message>
    <message>
        <source>Port mapping:</source>
        <translation>Mapeamento de portas:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>RTSP check:</source>
        <translation>RTSP ativo:</translation>
    </message>
    <message>
        <source>RTSP port:</source>
        <translation>Porta RTSP:</translation>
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
        <translation>Omvif ativo:</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_OtherSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>OSD Setting</source>
        <translation>Ajustes de OSD</translation>
    </message>
    <message>
        <source>OSD Settting</source>
        <translation>Ajustes de OSD</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <source>Overlay name</source>
        <translation>Exibir nome</translation>
    </message>
    <message>
        <source>Overlay time</source>
        <translation>Exibir hora</translation>
    </message>
    <message>
        <source>Display temperature and humidity</source>
        <translation>Exibir temperatura e umidade</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Ajustes de áudio</translation>
    </message>
    <message>
        <source>Mic volume:</source>
        <translation>Microfone:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>Volume do alto-falante:</translation>
    </message>
    <message>
        <source>AC Frequency</source>
        <translation>Frequência da rede</translation>
    </message>
    <message>
        <source>AC frequency:</source>
        <translation>Frequência da rede:</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Reboot camera</source>
        <translation>Reiniciar câmera</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Setting camera information failed!</source>
        <translation>Falha ao configurar a câmera!</translation>
    </message>
    <message>
        <source>Are you sure to reboot camera?</source>
        <translation>Reiniciar a câmera?</translation>
    </message>
    <message>
        <source>Are you sure to reset camera to default param?</source>
        <translation>Restaurar a câmera para o padrão de fábrica?</translation>
    </message>
    <message>
        <source>Set up successfully!</source>
        <translation>Configurado com sucesso!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_SDCardSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>SD/TF card management</source>
        <translation>Gerenciar cartão SD/TF</translation>
    </message>
    <message>
        <source>SD/TF card status:</source>
        <translation>Status do cartão SD/TF:</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Capacidade total:</translation>
    </message>
    <message>
        <source>Surplus capacity:</source>
        <translation>Espaço livre:</translation>
    </message>
    <message>
        <source>Find SD/TF record</source>
        <translation>Buscar gravações SD/TF</translation>
    </message>
    <message>
        <source>Find SD/TF picture</source>
        <translation>Buscar imagens SD/TF</translation>
    </message>
    <message>
        <source>If you insert a 64GB above capacity card, please use the formatting features, the SD/ TF card format, and then view the SD/ TF Card status.</source>
        <translation>Ao inserir um cartão acima de 64 GB, formate primeiro o cartão SD/TF com a função de formatação e depois verifique o status do cartão.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Format SD/TF card</source>
        <translation>Formatar cartão SD/TF</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>Gravações SD/TF</translation>
    </message>
    <message>
        <source>SD/TF Plan Record</source>
        <translation>Gravação agendada SD/TF</translation>
    </message>
    <message>
        <source>Plan record:</source>
        <translation>Gravação agendada:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Record file time:</source>
        <translation>Duração do arquivo:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes</source>
        <translation>A duração da gravação pode ser de 2 a 15 minutos</translation>
    </message>
    <message>
        <source>Video stream:</source>
        <translation>Stream de vídeo:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserido</translation>
    </message>
    <message>
        <source>No Insert</source>
        <translation>Não inserido</translation>
    </message>
    <message>
        <source>Do you sure to format memory card?</source>
        <translation>Formatar o cartão de memória?</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes!</source>
        <translation>A duração da gravação pode ser de 2 a 15 minutos!</translation>
    </message>
    <message>
        <source>Set memory card information failed!</source>
        <translation>Falha ao configurar o cartão!</translation>
    </message>
    <message>
        <source>Set memory card information succced!</source>
        <translation>Cartão configurado com sucesso!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_TimeSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Hora atual:</translation>
    </message>
    <message>
        <source>TimeZone setting:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Automatic synchronize with PC:</source>
        <translation>Sincronizar com o PC:</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Open NTP Server</source>
        <translation>Ativar servidor NTP</translation>
    </message>
    <message>
        <source>NTP server:</source>
        <translation>Servidor NTP:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Set datetime information failed!</source>
        <translation>Falha ao ajustar data e hora!</translation>
    </message>
    <message>
        <source>Set datetime information succeed!</source>
        <translation>Data e hora ajustadas com sucesso!</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Função:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>Digite a senha</translation>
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
        <translation>Convidado</translation>
    </message>
    <message>
        <source>Current Login User</source>
        <translation>Usuário atual</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Tipo de usuário</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>login user</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>user name cannot be empty!</source>
        <translation>O usuário não pode ficar vazio!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>O nome de usuário é longo demais!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>O usuário não pode conter o caractere:</translation>
    </message>
    <message>
        <source>The password cannot be empty!</source>
        <translation>A senha não pode ficar vazia!</translation>
    </message>
    <message>
        <source>More than the maximum number of users.</source>
        <translation>Número máximo de usuários excedido.</translation>
    </message>
    <message>
        <source>Are you sure to delete the user?</source>
        <translation>Excluir o usuário?</translation>
    </message>
    <message>
        <source>Current user can&apos;t be deleted!</source>
        <translation>O usuário atual não pode ser excluído!</translation>
    </message>
    <message>
        <source>Set user information failed!</source>
        <translation>Falha ao configurar o usuário!</translation>
    </message>
    <message>
        <source>Edit user information succeed!</source>
        <translation>Usuário editado com sucesso!</translation>
    </message>
    <message>
        <source>Edit user information failed!</source>
        <translation>Falha ao editar o usuário!</translation>
    </message>
    <message>
        <source>Delete user information succeed!</source>
        <translation>Usuário excluído com sucesso!</translation>
    </message>
    <message>
        <source>Delete user information failed!</source>
        <translation>Falha ao excluir o usuário!</translation>
    </message>
    <message>
        <source>Add user information succeed!</source>
        <translation>Usuário adicionado com sucesso!</translation>
    </message>
    <message>
        <source>Add user information failed!</source>
        <translation>Falha ao adicionar o usuário!</translation>
    </message>
    <message>
        <source>Set user information succeed!</source>
        <translation>Usuário configurado com sucesso!</translation>
    </message>
    <message>
        <source>Device is rebooting, please wait a moment!</source>
        <translation>O dispositivo está reiniciando, aguarde um momento!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_WiFiSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>WiFi Setting</source>
        <translation>Configurar Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi search list:</source>
        <translation>Redes Wi-Fi:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Open WiFi:</source>
        <translation>Ativar Wi-Fi:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Segurança:</translation>
    </message>
    <message>
        <source>Encrypt:</source>
        <translation>Criptografia:</translation>
    </message>
    <message>
        <source>WiFi password:</source>
        <translation>Senha do Wi-Fi:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Infraestrutura</translation>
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
        <translation>Tipo de criptografia</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Intensidade do sinal</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>O SSID não pode ficar vazio!</translation>
    </message>
    <message>
        <source>The WiFi SSID exceeds the maximum number of characters!</source>
        <translation>O SSID do Wi-Fi é longo demais!</translation>
    </message>
    <message>
        <source>The WiFi SSID cannot contain charracter:</source>
        <translation>O SSID do Wi-Fi não pode conter o caractere:</translation>
    </message>
    <message>
        <source>Test WiFi failed!</source>
        <translation>Falha no teste de Wi-Fi!</translation>
    </message>
    <message>
        <source>Set WiFi information failed!</source>
        <translation>Falha ao configurar o Wi-Fi!</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Tipo de criptografia</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Intensidade do sinal</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Test WiFi success!</source>
        <translation>Teste de Wi-Fi bem-sucedido!</translation>
    </message>
    <message>
        <source>Set WiFi information to success!</source>
        <translation>Wi-Fi configurado com sucesso!</translation>
    </message>
    <message>
        <source>Device rebooting,please wait a moment!</source>
        <translation>O dispositivo está reiniciando, aguarde um momento!</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAdvanceSetDlg</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>Usuários</translation>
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
        <translation>Outros</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAlarmSetDlg</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Ajustes de alarme</translation>
    </message>
    <message>
        <source>Temperature lower limit</source>
        <translation>Limite inferior de temperatura</translation>
    </message>
    <message>
        <source>Temperature upper limit</source>
        <translation>Limite superior de temperatura</translation>
    </message>
    <message>
        <source>Humidity lower limit</source>
        <translation>Limite inferior de umidade</translation>
    </message>
    <message>
        <source>Humidity upper limit</source>
        <translation>Limite superior de umidade</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 deve estar entre %2 e %3.</translation>
    </message>
    <message>
        <source>Alarm setting failed!</source>
        <translation>Falha ao configurar o alarme!</translation>
    </message>
    <message>
        <source>The alarm setting is successful!</source>
        <translation>Alarme configurado com sucesso!</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Movimento</translation>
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
        <translation>Som</translation>
    </message>
    <message>
        <source>Linkage Alarm</source>
        <translation>Vinculação</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <source>DDNS/IP:</source>
        <translation>DDNS/IP:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>Porta HTTP:</translation>
    </message>
    <message>
        <source>Device type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Sem P2P</translation>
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
        <translation>Usuário inválido!</translation>
    </message>
    <message>
        <source>Device name is invalid!</source>
        <translation>Nome do dispositivo inválido!</translation>
    </message>
    <message>
        <source>DID is invalid!</source>
        <translation>DID inválido!</translation>
    </message>
    <message>
        <source>IP is invalid!</source>
        <translation>IP inválido!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>O nome de usuário é longo demais!</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>A senha é longa demais!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>O usuário não pode conter o caractere:</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>A senha não pode conter o caractere:</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Falha ao salvar!</translation>
    </message>
    <message>
        <source>Save device succeed!</source>
        <translation>Dispositivo salvo com sucesso!</translation>
    </message>
    <message>
        <source>Do you sure to delete the device?</source>
        <translation>Excluir o dispositivo?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Falha ao excluir!</translation>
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
        <translation>Remetente</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Conta:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Porta do servidor:</translation>
    </message>
    <message>
        <source>Security type:</source>
        <translation>Segurança:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>E-mail do remetente:</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Destinatários</translation>
    </message>
    <message>
        <source>E-mail topic:</source>
        <translation>Assunto:</translation>
    </message>
    <message>
        <source>E-mail content:</source>
        <translation>Mensagem:</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>Destinatário1:</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>Destinatário2:</translation>
    </message>
    <message>
        <source>Test E-mail</source>
        <translation>Testar e-mail</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Email Setting</source>
        <translation>Configurar e-mail</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NENHUMA</translation>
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
        <translation>O nome de usuário é longo demais!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>O usuário não pode conter o caractere:</translation>
    </message>
    <message>
        <source>Set E-mail information failed!</source>
        <translation>Falha ao configurar o e-mail!</translation>
    </message>
    <message>
        <source>Please input valid E-mail Server port!</source>
        <translation>Digite uma porta de servidor válida!</translation>
    </message>
    <message>
        <source>Testing!</source>
        <translation>Testando!</translation>
    </message>
    <message>
        <source>Testing... Please wait a moment.</source>
        <translation>Testando... Aguarde um momento.</translation>
    </message>
    <message>
        <source>Set E-mail information succeed!</source>
        <translation>E-mail configurado com sucesso!</translation>
    </message>
    <message>
        <source>Test E-mail succeed!</source>
        <translation>Teste de e-mail bem-sucedido!</translation>
    </message>
    <message>
        <source>Test E-mail failed for error!</source>
        <translation>Falha no teste de e-mail: erro!</translation>
    </message>
    <message>
        <source>Test E-mail failed for connect error!</source>
        <translation>Falha no teste de e-mail: erro de conexão!</translation>
    </message>
    <message>
        <source>Test E-mail failed for authroize error!</source>
        <translation>Falha no teste de e-mail: erro de autenticação!</translation>
    </message>
    <message>
        <source>Test E-mail failed for testing!</source>
        <translation>Falha no teste de e-mail: teste em andamento!</translation>
    </message>
    <message>
        <source>Test E-mail failed!</source>
        <translation>Falha no teste de e-mail!</translation>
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
        <translation>Endereço do servidor FTP:</translation>
    </message>
    <message>
        <source>FTP server port:</source>
        <translation>Porta do servidor FTP:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation>Configurar FTP</translation>
    </message>
    <message>
        <source>Please input valid FTP port!</source>
        <translation>Digite uma porta FTP válida!</translation>
    </message>
    <message>
        <source>FTP information setting failed!</source>
        <translation>Falha ao configurar o FTP!</translation>
    </message>
    <message>
        <source>FTP information is set successfully!</source>
        <translation>FTP configurado com sucesso!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalPlanRecordDlg</name>
    <message>
        <source>Record Setting</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Record name</source>
        <translation>Nome do plano</translation>
    </message>
    <message>
        <source>Create time</source>
        <translation>Criado em</translation>
    </message>
    <message>
        <source>Please choose one item!</source>
        <translation>Selecione um item!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Falha ao salvar!</translation>
    </message>
    <message>
        <source>Please choose one item!!</source>
        <translation>Selecione um item!!</translation>
    </message>
    <message>
        <source>Are you sure to delete the information?</source>
        <translation>Excluir as informações?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Falha ao excluir!</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Record name:</source>
        <translation>Nome do plano:</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>File name invalid!</source>
        <translation>Nome de arquivo inválido!</translation>
    </message>
    <message>
        <source>Failed to save for the same record exists!</source>
        <translation>Falha ao salvar: o plano já existe!</translation>
    </message>
    <message>
        <source>Saved Successfully!</source>
        <translation>Salvo com sucesso!</translation>
    </message>
    <message>
        <source>Save Failed!!</source>
        <translation>Falha ao salvar!!</translation>
    </message>
    <message>
        <source>Save Succeed!!</source>
        <translation>Salvo com sucesso!!</translation>
    </message>
    <message>
        <source>Successfully deleted!</source>
        <translation>Excluído com sucesso!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalSetWnd</name>
    <message>
        <source>Base Setting</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Auto play all camera when app start</source>
        <translation>Reproduzir todas as câmeras ao iniciar</translation>
    </message>
    <message>
        <source>Need login when app start</source>
        <translation>Exigir login ao iniciar</translation>
    </message>
    <message>
        <source>Lock screen and login password:</source>
        <translation>Senha de bloqueio e login:</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Record path:</source>
        <translation>Pasta de gravação:</translation>
    </message>
    <message>
        <source>Record time length:</source>
        <translation>Duração da gravação:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Rewrite record when disk less than</source>
        <translation>Sobrescrever com disco abaixo de</translation>
    </message>
    <message>
        <source>GB </source>
        <translation>GB </translation>
    </message>
    <message>
        <source>Stop record when disk less than</source>
        <translation>Parar gravação com disco abaixo de</translation>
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
        <translation>Outras opções</translation>
    </message>
    <message>
        <source>Video display mode:</source>
        <translation>Modo de exibição:</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>P2P SDK Version:</source>
        <translation>Versão do SDK P2P:</translation>
    </message>
    <message>
        <source>No P2P SDK Version:</source>
        <translation>Versão do SDK sem P2P:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>GPU Display</source>
        <translation>Usar GPU</translation>
    </message>
    <message>
        <source>No GPU Display</source>
        <translation>Sem GPU</translation>
    </message>
    <message>
        <source>Save the information successfully!</source>
        <translation>Configurações salvas!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Falha ao salvar!</translation>
    </message>
    <message>
        <source>Input password cannot be empty!</source>
        <translation>A senha não pode ficar vazia!</translation>
    </message>
    <message>
        <source>Record path can&apos;t be empty!</source>
        <translation>A pasta de gravação não pode ficar vazia!</translation>
    </message>
    <message>
        <source>Turn off the recording before changing the path!</source>
        <translation>Pare a gravação antes de mudar a pasta!</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>ZQ_LogWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>ZQ_LoginDlg</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Login failed, the username or password is error!</source>
        <translation>Falha no login: usuário ou senha incorretos!</translation>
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
        <translation>Player local</translation>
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
        <translation>Pasta: %1
Arquivo: %2
Arquivo@2x: %3
Tamanho: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nenhum&gt;</translation>
    </message>
    <message>
        <source>Current is the first file!</source>
        <translation>Este é o primeiro arquivo!</translation>
    </message>
    <message>
        <source>Current is the last file!</source>
        <translation>Este é o último arquivo!</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayerWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>Falha ao reproduzir o vídeo!</translation>
    </message>
</context>
<context>
    <name>ZQ_MapWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Aba 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Aba 2</translation>
    </message>
    <message>
        <source>Please Login Orvixnet Cloud!</source>
        <translation>Entre no Orvixnet Cloud!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>register Orvixnet</source>
        <translation>Cadastrar no Orvixnet</translation>
    </message>
    <message>
        <source>Choose Map:</source>
        <translation>Escolher mapa:</translation>
    </message>
    <message>
        <source>Auto Connect and play video when alarm trigger</source>
        <translation>Conectar e reproduzir ao disparar alarme</translation>
    </message>
    <message>
        <source>Pop Tips when alarm trigger</source>
        <translation>Mostrar aviso ao disparar alarme</translation>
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
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>ZQ_PlayBackWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Local record</source>
        <translation>Gravações locais</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tipo de mídia</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>Gravações SD/TF</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Tipo de gravação</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Agendada</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Please choose one device!</source>
        <translation>Selecione um dispositivo!</translation>
    </message>
</context>
<context>
    <name>ZQ_RGBVideoPlayer</name>
    <message>
        <source>Start or stop video</source>
        <translation>Iniciar/parar vídeo</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>Capturar imagem</translation>
    </message>
    <message>
        <source>Start or stop record</source>
        <translation>Iniciar/parar gravação</translation>
    </message>
    <message>
        <source>Start or stop listen</source>
        <translation>Iniciar/parar escuta</translation>
    </message>
    <message>
        <source>Start or stop talk</source>
        <translation>Iniciar/parar conversa</translation>
    </message>
    <message>
        <source>Start or stop infrate</source>
        <translation>Ligar/desligar infravermelho</translation>
    </message>
    <message>
        <source>Horizontal mirror flip</source>
        <translation>Espelhar horizontal</translation>
    </message>
    <message>
        <source>Vertical mirror flip</source>
        <translation>Espelhar vertical</translation>
    </message>
    <message>
        <source>Switch the resolution</source>
        <translation>Alterar resolução</translation>
    </message>
    <message>
        <source>Turn on intercom successfully!</source>
        <translation>Intercomunicador ativado!</translation>
    </message>
    <message>
        <source>Open the intercom failed because someone is using it!</source>
        <translation>Intercomunicador indisponível: já está em uso!</translation>
    </message>
    <message>
        <source>Open the intercom failed because of an unknown error!</source>
        <translation>Intercomunicador indisponível: erro desconhecido!</translation>
    </message>
    <message>
        <source>Manually record</source>
        <translation>Gravação manual</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Alto-falante</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>Captura salva com sucesso!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>Falha ao salvar a captura!</translation>
    </message>
</context>
<context>
    <name>ZQ_SettingsFrame</name>
    <message>
        <source>Camera is offline</source>
        <translation>Câmera offline</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>A senha é longa demais!</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>A senha não pode conter o caractere:</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Local Picture</source>
        <translation>Imagem local</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>Não foi possível carregar %1: %2</translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;, %2x%3, Depth: %4</source>
        <translation>Aberto “%1”, %2x%3, profundidade: %4</translation>
    </message>
    <message>
        <source>Current file is the first picture!</source>
        <translation>Esta é a primeira imagem!</translation>
    </message>
    <message>
        <source>Current file is the last picture!</source>
        <translation>Esta é a última imagem!</translation>
    </message>
</context>
<context>
    <name>ZQ_TimerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Adicionar câmera</translation>
    </message>
    <message>
        <source>&lt;h1&gt; %1 &lt;/h1&gt;</source>
        <translation>&lt;h1&gt; %1 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>You lock screen succeed!</source>
        <translation>Tela bloqueada!</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</source>
        <translation>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</translation>
    </message>
    <message>
        <source>You need input password when you operate the app next time</source>
        <translation>Na próxima vez será preciso digitar a senha</translation>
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
        <translation>Adicionar câmera</translation>
    </message>
    <message>
        <source>One screen</source>
        <translation>1 tela</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>4 telas</translation>
    </message>
    <message>
        <source>Nine screen</source>
        <translation>9 telas</translation>
    </message>
    <message>
        <source>Swicth more screen</source>
        <translation>Mais telas</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>The Camera is Playing!</source>
        <translation>A câmera já está sendo reproduzida!</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Adicionar dispositivo</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Renomear grupo</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Add group failed!</source>
        <translation>Falha ao adicionar o grupo!</translation>
    </message>
    <message>
        <source>Can not delete the default group!</source>
        <translation>O grupo padrão não pode ser excluído!</translation>
    </message>
    <message>
        <source>Are you sure to delete the group?</source>
        <translation>Excluir o grupo?</translation>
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
        <translation>Copiar arquivo</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
</TS>
