<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CDeviceListWgt</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeRow</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Подробно</translation>
    </message>
</context>
<context>
    <name>CGroupRowWgt</name>
    <message>
        <source>P2P Device</source>
        <translation>P2P-устройство</translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation>IP-устройство</translation>
    </message>
    <message>
        <source>Default P2P Group</source>
        <translation>Группа P2P по умолч.</translation>
    </message>
    <message>
        <source>Default IP Group</source>
        <translation>Группа IP по умолч.</translation>
    </message>
    <message>
        <source>Please input valid group name!</source>
        <translation>Введите корректное имя группы!</translation>
    </message>
    <message>
        <source>Editing group infomation failed!</source>
        <translation>Не удалось изменить группу!</translation>
    </message>
    <message>
        <source>Successfully edit group infomation!</source>
        <translation>Группа изменена!</translation>
    </message>
</context>
<context>
    <name>CPictureViewer</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>&amp;Add Images...</source>
        <translation>&amp;Добавить снимки...</translation>
    </message>
    <message>
        <source>Add &amp;Sample Images...</source>
        <translation>Добавить &amp;примеры...</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>&amp;Убрать все снимки</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Show Big...</source>
        <translation>&amp;Увеличить...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>Выберите элемент.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>Удалить выбранные элементы?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Открыть снимки</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>Папка: %1
Файл: %2
Файл@2x: %3
Размер: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Нет&gt;</translation>
    </message>
</context>
<context>
    <name>CSDRecordItem</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>11111</source>
        <translation>11111</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Скачать</translation>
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
        <translation>Форма</translation>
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
        <translation>Цифровые часы</translation>
    </message>
</context>
<context>
    <name>MP4PlayerWnd</name>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Color Options...</source>
        <translation>Настройка цвета...</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Служба недоступна</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>У объекта QMediaPlayer нет действующей службы.
Проверьте, установлены ли мультимедийные плагины.</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Открыть файлы</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Воспроизведение прервано</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Буферизация %4%</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Color Options</source>
        <translation>Настройка цвета</translation>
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
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>Живое видео</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Local settings</source>
        <translation>Локальные настройки</translation>
    </message>
    <message>
        <source>Plan record</source>
        <translation>Запись по расписанию</translation>
    </message>
    <message>
        <source>Plan record settings</source>
        <translation>Расписание записи</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Блокировка экрана</translation>
    </message>
    <message>
        <source>All connnected devices will be played automatically.</source>
        <translation>Все подключённые устройства будут воспроизводиться автоматически.</translation>
    </message>
    <message>
        <source>Are you sure to quit app?</source>
        <translation>Выйти из программы?</translation>
    </message>
</context>
<context>
    <name>PMBQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>QR-код для %1</translation>
    </message>
</context>
<context>
    <name>PMBWaitDialog</name>
    <message>
        <source>Remain</source>
        <translation>Осталось: </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation> с</translation>
    </message>
</context>
<context>
    <name>PlanRecordWgt</name>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
</context>
<context>
    <name>WCustomMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Диалог</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>cance</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>Remain %1 seconds</source>
        <translation>Осталось секунд: %1</translation>
    </message>
</context>
<context>
    <name>ZQImage</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordListWgt</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>&amp;Убрать все снимки</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Воспроизвести</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>Выберите элемент.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>Удалить выбранные элементы?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить все</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Image (*.jpg *.png *.bmp)</source>
        <translation>Изображение (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1</source>
        <translation>Не удалось сохранить снимок в %1</translation>
    </message>
    <message>
        <source>Save  &amp;S</source>
        <translation>Сохранить  &amp;S</translation>
    </message>
    <message>
        <source>Quit  &amp;Q</source>
        <translation>Выход  &amp;Q</translation>
    </message>
</context>
<context>
    <name>ZQMP4PlayerDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
</context>
<context>
    <name>ZQSDCardRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>File: %1
Begin: %2
End: %3</source>
        <translation>Файл: %1
Начало: %2
Конец: %3</translation>
    </message>
    <message>
        <source>Current is the last page!</source>
        <translation>Это последняя страница!</translation>
    </message>
    <message>
        <source>Current is the first page!</source>
        <translation>Это первая страница!</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Camera is offline</source>
        <translation>Камера не в сети</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>Не удалось воспроизвести видео!</translation>
    </message>
    <message>
        <source>Current file is the first video!</source>
        <translation>Это первое видео!</translation>
    </message>
    <message>
        <source>Current file is the last video!</source>
        <translation>Это последнее видео!</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Show list</source>
        <translation>Показать список</translation>
    </message>
    <message>
        <source>Hide list</source>
        <translation>Скрыть список</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>Снимок сохранён!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>Не удалось сохранить снимок!</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Play next video</source>
        <translation>Следующее видео</translation>
    </message>
    <message>
        <source>Play previous video</source>
        <translation>Предыдущее видео</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>Сделать снимок</translation>
    </message>
</context>
<context>
    <name>ZQVideoWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_AlarmTimeWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Alarm Time Setting</source>
        <translation>Расписание тревоги</translation>
    </message>
    <message>
        <source>Alarm time:</source>
        <translation>Время тревоги:</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Всё время</translation>
    </message>
    <message>
        <source>Clear time</source>
        <translation>Очистить время</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_IODetectWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>IO Dection Setting</source>
        <translation>Детектор I/O</translation>
    </message>
    <message>
        <source>I/O setting:</source>
        <translation>Настройка I/O:</translation>
    </message>
    <message>
        <source>IO Check</source>
        <translation>Проверка I/O</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Тип датчика:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>Нормально открытый</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>Нормально закрытый</translation>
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
        <translation>Нет</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Linkage Alarm Setting</source>
        <translation>Связанная тревога</translation>
    </message>
    <message>
        <source>Send picture to E-mail when receive alarm.</source>
        <translation>При тревоге отправлять снимок на e-mail.</translation>
    </message>
    <message>
        <source>E-mail setting</source>
        <translation>Настройка e-mail</translation>
    </message>
    <message>
        <source>Send picture to FTP server when receive alarm.</source>
        <translation>При тревоге отправлять снимок на FTP-сервер.</translation>
    </message>
    <message>
        <source>FTP setting</source>
        <translation>Настройка FTP</translation>
    </message>
    <message>
        <source>Send video to FTP server when receive alarm.</source>
        <translation>При тревоге отправлять видео на FTP-сервер.</translation>
    </message>
    <message>
        <source>Send picture to memory when receive alarm.</source>
        <translation>При тревоге сохранять снимок в память.</translation>
    </message>
    <message>
        <source>Send video to memory when receive alarm.</source>
        <translation>При тревоге сохранять видео в память.</translation>
    </message>
    <message>
        <source>Linkage I/O output when receive alarm.</source>
        <translation>При тревоге включать тревожный выход.</translation>
    </message>
    <message>
        <source>Output time:</source>
        <translation>Время выхода:</translation>
    </message>
    <message>
        <source>second</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Linkage preset bit when receive alarm.</source>
        <translation>При тревоге переходить на предустановку.</translation>
    </message>
    <message>
        <source>Preset bit:</source>
        <translation>Предустановка:</translation>
    </message>
    <message>
        <source>Linkage speaker when receive alarm.</source>
        <translation>При тревоге включать динамик.</translation>
    </message>
    <message>
        <source>Time length:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Trigger linkage alarm method</source>
        <translation>Способ запуска связанной тревоги</translation>
    </message>
    <message>
        <source>Alone Trigger</source>
        <translation>Одиночный запуск</translation>
    </message>
    <message>
        <source>Combination Trigger</source>
        <translation>Комбинированный запуск</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_MontionDetectWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Motion Dectect Setting</source>
        <translation>Детектор движения</translation>
    </message>
    <message>
        <source>Window1</source>
        <translation>Окно1</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Чувствит.:</translation>
    </message>
    <message>
        <source>Window2</source>
        <translation>Окно2</translation>
    </message>
    <message>
        <source>Window3</source>
        <translation>Окно3</translation>
    </message>
    <message>
        <source>Window4</source>
        <translation>Окно4</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_TemperDectectWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Temperature Dectect Setting</source>
        <translation>Детектор температуры</translation>
    </message>
    <message>
        <source>Temperature alarm check:</source>
        <translation>Тревога по температуре:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Lower than:</source>
        <translation>Ниже:</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Higher than:</source>
        <translation>Выше:</translation>
    </message>
    <message>
        <source>Humidity Alarm Check:</source>
        <translation>Тревога по влажности:</translation>
    </message>
    <message>
        <source>Always Open</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Always Close</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source> Lower than:</source>
        <translation> Ниже:</translation>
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
        <translation>Форма</translation>
    </message>
    <message>
        <source>Voice Dectect Setting</source>
        <translation>Детектор звука</translation>
    </message>
    <message>
        <source>Voice detect:</source>
        <translation>Детектор звука:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Voice detect sensitivity:</source>
        <translation>Чувствительность:</translation>
    </message>
</context>
<context>
    <name>ZQ_AddDeviceDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Camera name:</source>
        <translation>Имя камеры:</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Camera type:</source>
        <translation>Тип камеры:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Camera group:</source>
        <translation>Группа камер:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>Поиск в LAN</translation>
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
        <translation>Добавить устройства</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>Без P2P</translation>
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
        <translation>Имя пользователя не может быть пустым!</translation>
    </message>
    <message>
        <source>input did invalid!</source>
        <translation>Неверный DID!</translation>
    </message>
    <message>
        <source>IP input invalid!</source>
        <translation>Неверный IP!</translation>
    </message>
    <message>
        <source>input camera name invalid!</source>
        <translation>Неверное имя камеры!</translation>
    </message>
    <message>
        <source>Save failed for the device already exists!</source>
        <translation>Не сохранено: устройство уже существует!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Не удалось сохранить!</translation>
    </message>
    <message>
        <source>Save Success, Do you want close the dialog?</source>
        <translation>Сохранено. Закрыть окно?</translation>
    </message>
    <message>
        <source>()</source>
        <translation>()</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Запомнить пароль</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>Прошивка системы:</translation>
    </message>
    <message>
        <source>App firmware version:</source>
        <translation>Прошивка приложения:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>HTTP-порт:</translation>
    </message>
    <message>
        <source>Mac address:</source>
        <translation>MAC-адрес:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Шлюз:</translation>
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
        <translation>Маска подсети:</translation>
    </message>
    <message>
        <source>DID Create QR</source>
        <translation>QR-код DID</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>Изменить IP</translation>
    </message>
    <message>
        <source>Auto get IP address</source>
        <translation>Получать IP автоматически</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>HTTP-порт:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Port input invalid!</source>
        <translation>Неверный порт!</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Http port</source>
        <translation>HTTP-порт</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP-порт</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Do you sure to setting the device information?</source>
        <translation>Применить настройки устройства?</translation>
    </message>
    <message>
        <source>Subnet mask input invalid!</source>
        <translation>Неверная маска подсети!</translation>
    </message>
    <message>
        <source>Gateway input invalid!</source>
        <translation>Неверный шлюз!</translation>
    </message>
    <message>
        <source>DNS input invalid!</source>
        <translation>Неверный DNS!</translation>
    </message>
    <message>
        <source>Succeed!</source>
        <translation>Успешно!</translation>
    </message>
    <message>
        <source>No initialized!</source>
        <translation>Не инициализировано!</translation>
    </message>
    <message>
        <source>param invalid!</source>
        <translation>Неверный параметр!</translation>
    </message>
    <message>
        <source>Username or password wrong!</source>
        <translation>Неверное имя пользователя или пароль!</translation>
    </message>
    <message>
        <source>Need authentication!</source>
        <translation>Требуется авторизация!</translation>
    </message>
    <message>
        <source>No net adapter!</source>
        <translation>Нет сетевого адаптера!</translation>
    </message>
    <message>
        <source>Get adapter failed!</source>
        <translation>Не удалось получить адаптер!</translation>
    </message>
    <message>
        <source>Create sockect failed!</source>
        <translation>Не удалось создать сокет!</translation>
    </message>
    <message>
        <source>Set up the device information failed!</source>
        <translation>Не удалось настроить устройство!</translation>
    </message>
    <message>
        <source>Successfully set up the device information!</source>
        <translation>Устройство настроено!</translation>
    </message>
    <message>
        <source>Set up information successfully!</source>
        <translation>Настройки применены!</translation>
    </message>
    <message>
        <source>Device is restarting...,Please try again later.</source>
        <translation>Устройство перезагружается, повторите позже.</translation>
    </message>
</context>
<context>
    <name>ZQ_AddUserInfoDlg</name>
    <message>
        <source>Add User</source>
        <translation>Новый пользователь</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Роль:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Гость</translation>
    </message>
</context>
<context>
    <name>ZQ_AppManager</name>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Janpanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Tradition Chinese</source>
        <translation>Традиционный китайский</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>Статус неизвестен</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Инициализация</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Invalid ID</source>
        <translation>Неверный ID</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>Тайм-аут подключения</translation>
    </message>
    <message>
        <source>Username or password error</source>
        <translation>Неверный логин или пароль</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>Неверное приложение</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>Превышен лимит пользователей</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>This program is running already.</source>
        <translation>Программа уже запущена.</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_AudioSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Видеокодек</translation>
    </message>
    <message>
        <source>Picture  rate:</source>
        <translation>Качество изображения:</translation>
    </message>
    <message>
        <source>First Stream Settings</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Rate Control:</source>
        <translation>Управление битрейтом:</translation>
    </message>
    <message>
        <source>Sound Open:</source>
        <translation>Звук:</translation>
    </message>
    <message>
        <source>Second Stream Settings</source>
        <translation>Второй поток</translation>
    </message>
    <message>
        <source>Third Stream Settings</source>
        <translation>Третий поток</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Audio Set</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Настройки звука</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>Аудиокодек:</translation>
    </message>
    <message>
        <source>Microphone volume:</source>
        <translation>Громкость микрофона:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>Громкость динамика:</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Overlay device name:</source>
        <translation>Показывать имя:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Overlay device time:</source>
        <translation>Показывать время:</translation>
    </message>
    <message>
        <source>Overlay temperature:</source>
        <translation>Показывать температуру:</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <translation>Ночное видение</translation>
    </message>
    <message>
        <source>Switch Model:</source>
        <translation>Режим переключения:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Switch the brightness:</source>
        <translation>Порог яркости:</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Manually:</source>
        <translation>Вручную:</translation>
    </message>
    <message>
        <source>Night model</source>
        <translation>Ночной режим</translation>
    </message>
    <message>
        <source>Day model</source>
        <translation>Дневной режим</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>По расписанию</translation>
    </message>
    <message>
        <source>Night time:</source>
        <translation>Ночное время:</translation>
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
        <translation>Форма</translation>
    </message>
    <message>
        <source>Dynamic DNS Settings</source>
        <translation>Динамический DNS</translation>
    </message>
    <message>
        <source>Manufacturer dynamic DNS</source>
        <translation>DDNS производителя</translation>
    </message>
    <message>
        <source>DDNS sevice:</source>
        <translation>Служба DDNS:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>DDNS :</source>
        <translation>DDNS :</translation>
    </message>
    <message>
        <source>Third party dynamic DNS</source>
        <translation>Сторонний DDNS</translation>
    </message>
    <message>
        <source>Dynamic DNS sevice</source>
        <translation>Служба DDNS</translation>
    </message>
    <message>
        <source>Dynamic DNS server:</source>
        <translation>Сервер DDNS:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_DeviceInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Состояние устройства</translation>
    </message>
    <message>
        <source>Current Visitor number:</source>
        <translation>Подключено клиентов:</translation>
    </message>
    <message>
        <source>Network Status:</source>
        <translation>Состояние сети:</translation>
    </message>
    <message>
        <source>SD/TF Record Status:</source>
        <translation>Запись на SD/TF:</translation>
    </message>
    <message>
        <source>SD/TF Status:</source>
        <translation>Состояние SD/TF:</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC-адрес:</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Об устройстве</translation>
    </message>
    <message>
        <source>System Firm Version:</source>
        <translation>Прошивка системы:</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>Версия P2P:</translation>
    </message>
    <message>
        <source>P2P Build Time:</source>
        <translation>Сборка P2P:</translation>
    </message>
    <message>
        <source>Current visitor number:</source>
        <translation>Подключено клиентов:</translation>
    </message>
    <message>
        <source>Network status:</source>
        <translation>Состояние сети:</translation>
    </message>
    <message>
        <source>Memory card recording status:</source>
        <translation>Запись на карту:</translation>
    </message>
    <message>
        <source>Memory card status:</source>
        <translation>Состояние карты:</translation>
    </message>
    <message>
        <source>MAC address:</source>
        <translation>MAC-адрес:</translation>
    </message>
    <message>
        <source>LAN IP address:</source>
        <translation>IP-адрес LAN:</translation>
    </message>
    <message>
        <source>WAN IP address:</source>
        <translation>IP-адрес WAN:</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>Прошивка системы:</translation>
    </message>
    <message>
        <source>P2P version:</source>
        <translation>Версия P2P:</translation>
    </message>
    <message>
        <source>P2P bulid time:</source>
        <translation>Сборка P2P:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_NetworkSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>Auto get</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Маска подсети:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Основной шлюз:</translation>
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
        <translation>HTTP-порт:</translation>
    </message>
    <message>
        <source>Port mapping:</source>
        <translation>Проброс портов:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>RTSP check:</source>
        <translation>Включить RTSP:</translation>
    </message>
    <message>
        <source>RTSP port:</source>
        <translation>Порт RTSP:</translation>
    </message>
    <message>
        <source>Omvif</source>
        <translation>Omvif</translation>
    </message>
    <message>
        <source>Omvif setting:</source>
        <translation>Настройка Omvif:</translation>
    </message>
    <message>
        <source>Omvif check:</source>
        <translation>Включить Omvif:</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_OtherSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>OSD Setting</source>
        <translation>Настройки OSD</translation>
    </message>
    <message>
        <source>OSD Settting</source>
        <translation>Настройки OSD</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Overlay name</source>
        <translation>Показывать имя</translation>
    </message>
    <message>
        <source>Overlay time</source>
        <translation>Показывать время</translation>
    </message>
    <message>
        <source>Display temperature and humidity</source>
        <translation>Показывать температуру и влажность</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Настройки звука</translation>
    </message>
    <message>
        <source>Mic volume:</source>
        <translation>Микрофон:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>Громкость динамика:</translation>
    </message>
    <message>
        <source>AC Frequency</source>
        <translation>Частота сети</translation>
    </message>
    <message>
        <source>AC frequency:</source>
        <translation>Частота сети:</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Reboot camera</source>
        <translation>Перезагрузить камеру</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Сброс настроек</translation>
    </message>
    <message>
        <source>Setting camera information failed!</source>
        <translation>Не удалось настроить камеру!</translation>
    </message>
    <message>
        <source>Are you sure to reboot camera?</source>
        <translation>Перезагрузить камеру?</translation>
    </message>
    <message>
        <source>Are you sure to reset camera to default param?</source>
        <translation>Сбросить камеру к заводским настройкам?</translation>
    </message>
    <message>
        <source>Set up successfully!</source>
        <translation>Настройки применены!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_SDCardSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>SD/TF card management</source>
        <translation>Управление картой SD/TF</translation>
    </message>
    <message>
        <source>SD/TF card status:</source>
        <translation>Состояние карты SD/TF:</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Общий объём:</translation>
    </message>
    <message>
        <source>Surplus capacity:</source>
        <translation>Свободно:</translation>
    </message>
    <message>
        <source>Find SD/TF record</source>
        <translation>Найти записи SD/TF</translation>
    </message>
    <message>
        <source>Find SD/TF picture</source>
        <translation>Найти снимки SD/TF</translation>
    </message>
    <message>
        <source>If you insert a 64GB above capacity card, please use the formatting features, the SD/ TF card format, and then view the SD/ TF Card status.</source>
        <translation>Если вставлена карта больше 64 ГБ, сначала отформатируйте карту SD/TF функцией форматирования, затем проверьте её состояние.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Format SD/TF card</source>
        <translation>Форматировать SD/TF</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>Записи SD/TF</translation>
    </message>
    <message>
        <source>SD/TF Plan Record</source>
        <translation>Запись SD/TF по расписанию</translation>
    </message>
    <message>
        <source>Plan record:</source>
        <translation>Запись по расписанию:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Record file time:</source>
        <translation>Длина файла:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes</source>
        <translation>Длина записи может быть от 2 до 15 минут</translation>
    </message>
    <message>
        <source>Video stream:</source>
        <translation>Видеопоток:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставлена</translation>
    </message>
    <message>
        <source>No Insert</source>
        <translation>Не вставлена</translation>
    </message>
    <message>
        <source>Do you sure to format memory card?</source>
        <translation>Отформатировать карту памяти?</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes!</source>
        <translation>Длина записи может быть от 2 до 15 минут!</translation>
    </message>
    <message>
        <source>Set memory card information failed!</source>
        <translation>Не удалось настроить карту памяти!</translation>
    </message>
    <message>
        <source>Set memory card information succced!</source>
        <translation>Карта памяти настроена!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_TimeSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>Настройка времени</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Текущее время:</translation>
    </message>
    <message>
        <source>TimeZone setting:</source>
        <translation>Часовой пояс:</translation>
    </message>
    <message>
        <source>Automatic synchronize with PC:</source>
        <translation>Синхронизировать с ПК:</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Open NTP Server</source>
        <translation>Включить NTP-сервер</translation>
    </message>
    <message>
        <source>NTP server:</source>
        <translation>NTP-сервер:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Set datetime information failed!</source>
        <translation>Не удалось установить дату и время!</translation>
    </message>
    <message>
        <source>Set datetime information succeed!</source>
        <translation>Дата и время установлены!</translation>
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
        <translation>Форма</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Роль:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>Current Login User</source>
        <translation>Текущий пользователь</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Тип пользователя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>login user</source>
        <translation>текущий</translation>
    </message>
    <message>
        <source>user name cannot be empty!</source>
        <translation>Имя пользователя не может быть пустым!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>Имя пользователя слишком длинное!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>Имя пользователя не может содержать символ:</translation>
    </message>
    <message>
        <source>The password cannot be empty!</source>
        <translation>Пароль не может быть пустым!</translation>
    </message>
    <message>
        <source>More than the maximum number of users.</source>
        <translation>Превышено максимальное число пользователей.</translation>
    </message>
    <message>
        <source>Are you sure to delete the user?</source>
        <translation>Удалить пользователя?</translation>
    </message>
    <message>
        <source>Current user can&apos;t be deleted!</source>
        <translation>Нельзя удалить текущего пользователя!</translation>
    </message>
    <message>
        <source>Set user information failed!</source>
        <translation>Не удалось настроить пользователя!</translation>
    </message>
    <message>
        <source>Edit user information succeed!</source>
        <translation>Пользователь изменён!</translation>
    </message>
    <message>
        <source>Edit user information failed!</source>
        <translation>Не удалось изменить пользователя!</translation>
    </message>
    <message>
        <source>Delete user information succeed!</source>
        <translation>Пользователь удалён!</translation>
    </message>
    <message>
        <source>Delete user information failed!</source>
        <translation>Не удалось удалить пользователя!</translation>
    </message>
    <message>
        <source>Add user information succeed!</source>
        <translation>Пользователь добавлен!</translation>
    </message>
    <message>
        <source>Add user information failed!</source>
        <translation>Не удалось добавить пользователя!</translation>
    </message>
    <message>
        <source>Set user information succeed!</source>
        <translation>Пользователь настроен!</translation>
    </message>
    <message>
        <source>Device is rebooting, please wait a moment!</source>
        <translation>Устройство перезагружается, подождите!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_WiFiSetWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>WiFi Setting</source>
        <translation>Настройка Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi search list:</source>
        <translation>Найденные сети:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Open WiFi:</source>
        <translation>Включить Wi-Fi:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Защита:</translation>
    </message>
    <message>
        <source>Encrypt:</source>
        <translation>Шифрование:</translation>
    </message>
    <message>
        <source>WiFi password:</source>
        <translation>Пароль Wi-Fi:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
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
        <translation>Инфраструктура</translation>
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
        <translation>Тип шифрования</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Уровень сигнала</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID не может быть пустым!</translation>
    </message>
    <message>
        <source>The WiFi SSID exceeds the maximum number of characters!</source>
        <translation>SSID Wi-Fi слишком длинный!</translation>
    </message>
    <message>
        <source>The WiFi SSID cannot contain charracter:</source>
        <translation>SSID Wi-Fi не может содержать символ:</translation>
    </message>
    <message>
        <source>Test WiFi failed!</source>
        <translation>Проверка Wi-Fi не удалась!</translation>
    </message>
    <message>
        <source>Set WiFi information failed!</source>
        <translation>Не удалось настроить Wi-Fi!</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Тип шифрования</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Уровень сигнала</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Test WiFi success!</source>
        <translation>Проверка Wi-Fi прошла успешно!</translation>
    </message>
    <message>
        <source>Set WiFi information to success!</source>
        <translation>Wi-Fi настроен!</translation>
    </message>
    <message>
        <source>Device rebooting,please wait a moment!</source>
        <translation>Устройство перезагружается, подождите!</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAdvanceSetDlg</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>Пользователи</translation>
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
        <translation>Прочее</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAlarmSetDlg</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Настройки тревоги</translation>
    </message>
    <message>
        <source>Temperature lower limit</source>
        <translation>Нижний предел температуры</translation>
    </message>
    <message>
        <source>Temperature upper limit</source>
        <translation>Верхний предел температуры</translation>
    </message>
    <message>
        <source>Humidity lower limit</source>
        <translation>Нижний предел влажности</translation>
    </message>
    <message>
        <source>Humidity upper limit</source>
        <translation>Верхний предел влажности</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 должно быть от %2 до %3.</translation>
    </message>
    <message>
        <source>Alarm setting failed!</source>
        <translation>Не удалось настроить тревогу!</translation>
    </message>
    <message>
        <source>The alarm setting is successful!</source>
        <translation>Тревога настроена!</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>I/O Detect</source>
        <translation>Вход I/O</translation>
    </message>
    <message>
        <source>Temperature Detect</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Voice Detect</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Linkage Alarm</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>DDNS/IP:</source>
        <translation>DDNS/IP:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>HTTP-порт:</translation>
    </message>
    <message>
        <source>Device type:</source>
        <translation>Тип устройства:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>Без P2P</translation>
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
        <translation>Неверное имя пользователя!</translation>
    </message>
    <message>
        <source>Device name is invalid!</source>
        <translation>Неверное имя устройства!</translation>
    </message>
    <message>
        <source>DID is invalid!</source>
        <translation>Неверный DID!</translation>
    </message>
    <message>
        <source>IP is invalid!</source>
        <translation>Неверный IP!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>Имя пользователя слишком длинное!</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>Пароль слишком длинный!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>Имя пользователя не может содержать символ:</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>Пароль не может содержать символ:</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Не удалось сохранить!</translation>
    </message>
    <message>
        <source>Save device succeed!</source>
        <translation>Устройство сохранено!</translation>
    </message>
    <message>
        <source>Do you sure to delete the device?</source>
        <translation>Удалить устройство?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Не удалось удалить!</translation>
    </message>
</context>
<context>
    <name>ZQ_EmailSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Sender Information</source>
        <translation>Отправитель</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Учётная запись:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Порт сервера:</translation>
    </message>
    <message>
        <source>Security type:</source>
        <translation>Защита:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>E-mail отправителя:</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Получатели</translation>
    </message>
    <message>
        <source>E-mail topic:</source>
        <translation>Тема письма:</translation>
    </message>
    <message>
        <source>E-mail content:</source>
        <translation>Текст письма:</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>Получатель1:</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>Получатель2:</translation>
    </message>
    <message>
        <source>Test E-mail</source>
        <translation>Проверить e-mail</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Email Setting</source>
        <translation>Настройка e-mail</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>НЕТ</translation>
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
        <translation>Имя пользователя слишком длинное!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>Имя пользователя не может содержать символ:</translation>
    </message>
    <message>
        <source>Set E-mail information failed!</source>
        <translation>Не удалось настроить e-mail!</translation>
    </message>
    <message>
        <source>Please input valid E-mail Server port!</source>
        <translation>Введите корректный порт сервера!</translation>
    </message>
    <message>
        <source>Testing!</source>
        <translation>Проверка!</translation>
    </message>
    <message>
        <source>Testing... Please wait a moment.</source>
        <translation>Проверка... Подождите.</translation>
    </message>
    <message>
        <source>Set E-mail information succeed!</source>
        <translation>E-mail настроен!</translation>
    </message>
    <message>
        <source>Test E-mail succeed!</source>
        <translation>Проверка e-mail прошла успешно!</translation>
    </message>
    <message>
        <source>Test E-mail failed for error!</source>
        <translation>Ошибка проверки e-mail!</translation>
    </message>
    <message>
        <source>Test E-mail failed for connect error!</source>
        <translation>Ошибка проверки e-mail: нет соединения!</translation>
    </message>
    <message>
        <source>Test E-mail failed for authroize error!</source>
        <translation>Ошибка проверки e-mail: ошибка авторизации!</translation>
    </message>
    <message>
        <source>Test E-mail failed for testing!</source>
        <translation>Ошибка проверки e-mail: проверка уже идёт!</translation>
    </message>
    <message>
        <source>Test E-mail failed!</source>
        <translation>Проверка e-mail не удалась!</translation>
    </message>
</context>
<context>
    <name>ZQ_FTPSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>FTP Sever Setting</source>
        <translation>FTP-сервер</translation>
    </message>
    <message>
        <source>FTP server address:</source>
        <translation>Адрес FTP-сервера:</translation>
    </message>
    <message>
        <source>FTP server port:</source>
        <translation>Порт FTP-сервера:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation>Настройка FTP</translation>
    </message>
    <message>
        <source>Please input valid FTP port!</source>
        <translation>Введите корректный порт FTP!</translation>
    </message>
    <message>
        <source>FTP information setting failed!</source>
        <translation>Не удалось настроить FTP!</translation>
    </message>
    <message>
        <source>FTP information is set successfully!</source>
        <translation>FTP настроен!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalPlanRecordDlg</name>
    <message>
        <source>Record Setting</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Record name</source>
        <translation>Имя расписания</translation>
    </message>
    <message>
        <source>Create time</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Please choose one item!</source>
        <translation>Выберите элемент!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Не удалось сохранить!</translation>
    </message>
    <message>
        <source>Please choose one item!!</source>
        <translation>Выберите элемент!!</translation>
    </message>
    <message>
        <source>Are you sure to delete the information?</source>
        <translation>Удалить эту запись?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Не удалось удалить!</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Record name:</source>
        <translation>Имя плана:</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>File name invalid!</source>
        <translation>Неверное имя файла!</translation>
    </message>
    <message>
        <source>Failed to save for the same record exists!</source>
        <translation>Не сохранено: такое расписание уже есть!</translation>
    </message>
    <message>
        <source>Saved Successfully!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>Save Failed!!</source>
        <translation>Не удалось сохранить!!</translation>
    </message>
    <message>
        <source>Save Succeed!!</source>
        <translation>Сохранено!!</translation>
    </message>
    <message>
        <source>Successfully deleted!</source>
        <translation>Удалено!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalSetWnd</name>
    <message>
        <source>Base Setting</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Auto play all camera when app start</source>
        <translation>Воспроизводить все камеры при запуске</translation>
    </message>
    <message>
        <source>Need login when app start</source>
        <translation>Требовать вход при запуске</translation>
    </message>
    <message>
        <source>Lock screen and login password:</source>
        <translation>Пароль блокировки и входа:</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Record path:</source>
        <translation>Папка записи:</translation>
    </message>
    <message>
        <source>Record time length:</source>
        <translation>Длина записи:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>Rewrite record when disk less than</source>
        <translation>Перезаписывать, если на диске меньше</translation>
    </message>
    <message>
        <source>GB </source>
        <translation>GB </translation>
    </message>
    <message>
        <source>Stop record when disk less than</source>
        <translation>Останавливать запись, если на диске меньше</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Video display mode:</source>
        <translation>Режим отображения:</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>P2P SDK Version:</source>
        <translation>Версия P2P SDK:</translation>
    </message>
    <message>
        <source>No P2P SDK Version:</source>
        <translation>Версия SDK без P2P:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>GPU Display</source>
        <translation>Вывод через GPU</translation>
    </message>
    <message>
        <source>No GPU Display</source>
        <translation>Без GPU</translation>
    </message>
    <message>
        <source>Save the information successfully!</source>
        <translation>Настройки сохранены!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Не удалось сохранить!</translation>
    </message>
    <message>
        <source>Input password cannot be empty!</source>
        <translation>Пароль не может быть пустым!</translation>
    </message>
    <message>
        <source>Record path can&apos;t be empty!</source>
        <translation>Папка записи не может быть пустой!</translation>
    </message>
    <message>
        <source>Turn off the recording before changing the path!</source>
        <translation>Перед сменой папки остановите запись!</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>ZQ_LogWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>ZQ_LoginDlg</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Вход</translation>
    </message>
    <message>
        <source>Login failed, the username or password is error!</source>
        <translation>Ошибка входа: неверное имя пользователя или пароль!</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Local Record Player</source>
        <translation>Локальный плеер</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>Папка: %1
Файл: %2
Файл@2x: %3
Размер: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Нет&gt;</translation>
    </message>
    <message>
        <source>Current is the first file!</source>
        <translation>Это первый файл!</translation>
    </message>
    <message>
        <source>Current is the last file!</source>
        <translation>Это последний файл!</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayerWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>Не удалось воспроизвести видео!</translation>
    </message>
</context>
<context>
    <name>ZQ_MapWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Вкладка 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Вкладка 2</translation>
    </message>
    <message>
        <source>Please Login Orvixnet Cloud!</source>
        <translation>Войдите в Orvixnet Cloud!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>register Orvixnet</source>
        <translation>Регистрация Orvixnet</translation>
    </message>
    <message>
        <source>Choose Map:</source>
        <translation>Выбор карты:</translation>
    </message>
    <message>
        <source>Auto Connect and play video when alarm trigger</source>
        <translation>При тревоге подключаться и показывать видео</translation>
    </message>
    <message>
        <source>Pop Tips when alarm trigger</source>
        <translation>При тревоге показывать уведомление</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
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
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>ZQ_PlayBackWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Local record</source>
        <translation>Локальные записи</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Тип медиа</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>Записи SD/TF</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Тип записи</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Please choose one device!</source>
        <translation>Выберите устройство!</translation>
    </message>
</context>
<context>
    <name>ZQ_RGBVideoPlayer</name>
    <message>
        <source>Start or stop video</source>
        <translation>Старт/стоп видео</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Start or stop record</source>
        <translation>Старт/стоп записи</translation>
    </message>
    <message>
        <source>Start or stop listen</source>
        <translation>Старт/стоп прослушивания</translation>
    </message>
    <message>
        <source>Start or stop talk</source>
        <translation>Старт/стоп разговора</translation>
    </message>
    <message>
        <source>Start or stop infrate</source>
        <translation>Включить/выключить ИК-подсветку</translation>
    </message>
    <message>
        <source>Horizontal mirror flip</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Vertical mirror flip</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Switch the resolution</source>
        <translation>Сменить разрешение</translation>
    </message>
    <message>
        <source>Turn on intercom successfully!</source>
        <translation>Интерком включён!</translation>
    </message>
    <message>
        <source>Open the intercom failed because someone is using it!</source>
        <translation>Интерком занят другим пользователем!</translation>
    </message>
    <message>
        <source>Open the intercom failed because of an unknown error!</source>
        <translation>Не удалось включить интерком: неизвестная ошибка!</translation>
    </message>
    <message>
        <source>Manually record</source>
        <translation>Ручная запись</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Динамик</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>Снимок сохранён!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>Не удалось сохранить снимок!</translation>
    </message>
</context>
<context>
    <name>ZQ_SettingsFrame</name>
    <message>
        <source>Camera is offline</source>
        <translation>Камера не в сети</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>Пароль слишком длинный!</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>Пароль не может содержать символ:</translation>
    </message>
</context>
<context>
    <name>ZQ_ShowBigImageDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Local Picture</source>
        <translation>Локальный снимок</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>Не удалось загрузить %1: %2</translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;, %2x%3, Depth: %4</source>
        <translation>Открыт «%1», %2x%3, глубина: %4</translation>
    </message>
    <message>
        <source>Current file is the first picture!</source>
        <translation>Это первый снимок!</translation>
    </message>
    <message>
        <source>Current file is the last picture!</source>
        <translation>Это последний снимок!</translation>
    </message>
</context>
<context>
    <name>ZQ_TimerWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Форма</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Добавить камеру</translation>
    </message>
    <message>
        <source>&lt;h1&gt; %1 &lt;/h1&gt;</source>
        <translation>&lt;h1&gt; %1 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>You lock screen succeed!</source>
        <translation>Экран заблокирован!</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</source>
        <translation>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</translation>
    </message>
    <message>
        <source>You need input password when you operate the app next time</source>
        <translation>При следующем действии потребуется пароль</translation>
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
        <translation>Добавить камеру</translation>
    </message>
    <message>
        <source>One screen</source>
        <translation>1 экран</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>4 экрана</translation>
    </message>
    <message>
        <source>Nine screen</source>
        <translation>9 экранов</translation>
    </message>
    <message>
        <source>Swicth more screen</source>
        <translation>Больше экранов</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>The Camera is Playing!</source>
        <translation>Камера уже воспроизводится!</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>Add group failed!</source>
        <translation>Не удалось добавить группу!</translation>
    </message>
    <message>
        <source>Can not delete the default group!</source>
        <translation>Нельзя удалить группу по умолчанию!</translation>
    </message>
    <message>
        <source>Are you sure to delete the group?</source>
        <translation>Удалить группу?</translation>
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
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Копировать файл</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
</TS>
