<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CDeviceListWgt</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeRow</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>상세 정보</translation>
    </message>
</context>
<context>
    <name>CGroupRowWgt</name>
    <message>
        <source>P2P Device</source>
        <translation>P2P 장치</translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation>IP 장치</translation>
    </message>
    <message>
        <source>Default P2P Group</source>
        <translation>기본 P2P 그룹</translation>
    </message>
    <message>
        <source>Default IP Group</source>
        <translation>기본 IP 그룹</translation>
    </message>
    <message>
        <source>Please input valid group name!</source>
        <translation>올바른 그룹 이름을 입력하세요!</translation>
    </message>
    <message>
        <source>Editing group infomation failed!</source>
        <translation>그룹 정보 편집에 실패했습니다!</translation>
    </message>
    <message>
        <source>Successfully edit group infomation!</source>
        <translation>그룹 정보를 편집했습니다!</translation>
    </message>
</context>
<context>
    <name>CPictureViewer</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>&amp;Add Images...</source>
        <translation>사진 추가(&amp;A)...</translation>
    </message>
    <message>
        <source>Add &amp;Sample Images...</source>
        <translation>샘플 사진 추가(&amp;S)...</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>모두 제거(&amp;R)</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Show Big...</source>
        <translation>크게 보기(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>항목을 선택하세요!</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>사진 열기</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>폴더: %1
파일: %2
파일@2x: %3
크기: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
</context>
<context>
    <name>CSDRecordItem</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>11111</source>
        <translation>11111</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>다운로드</translation>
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
        <translation>폼</translation>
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
        <translation>디지털 시계</translation>
    </message>
</context>
<context>
    <name>MP4PlayerWnd</name>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Color Options...</source>
        <translation>색상 옵션...</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>서비스를 사용할 수 없음</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer 개체에 유효한 서비스가 없습니다.
미디어 서비스 플러그인이 설치되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>로드 중...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>재생 지연</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>버퍼링 %4%</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Color Options</source>
        <translation>색상 옵션</translation>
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
        <translation>재생</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>실시간 영상</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>녹화 재생</translation>
    </message>
    <message>
        <source>Local settings</source>
        <translation>로컬 설정</translation>
    </message>
    <message>
        <source>Plan record</source>
        <translation>예약 녹화</translation>
    </message>
    <message>
        <source>Plan record settings</source>
        <translation>예약 녹화 설정</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>All connnected devices will be played automatically.</source>
        <translation>연결된 모든 장치가 자동으로 재생됩니다.</translation>
    </message>
    <message>
        <source>Are you sure to quit app?</source>
        <translation>프로그램을 종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>PMBQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>%1의 QR 코드 생성</translation>
    </message>
</context>
<context>
    <name>PMBWaitDialog</name>
    <message>
        <source>Remain</source>
        <translation>남은 시간 </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
</context>
<context>
    <name>PlanRecordWgt</name>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
</context>
<context>
    <name>WCustomMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>WTipsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>cance</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>Remain %1 seconds</source>
        <translation>%1초 남음</translation>
    </message>
</context>
<context>
    <name>ZQImage</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordListWgt</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>영상</translation>
    </message>
    <message>
        <source>&amp;Remove All Images</source>
        <translation>모두 제거(&amp;R)</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Finder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>재생(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Please choose one item?</source>
        <translation>항목을 선택하세요!</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected items?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
</context>
<context>
    <name>ZQLocalRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>파일 경로 선택</translation>
    </message>
    <message>
        <source>Image (*.jpg *.png *.bmp)</source>
        <translation>이미지 (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1</source>
        <translation>사진을 %1에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Save  &amp;S</source>
        <translation>저장  &amp;S</translation>
    </message>
    <message>
        <source>Quit  &amp;Q</source>
        <translation>종료  &amp;Q</translation>
    </message>
</context>
<context>
    <name>ZQMP4PlayerDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>ZQSDCardRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>File: %1
Begin: %2
End: %3</source>
        <translation>파일: %1
시작: %2
종료: %3</translation>
    </message>
    <message>
        <source>Current is the last page!</source>
        <translation>마지막 페이지입니다!</translation>
    </message>
    <message>
        <source>Current is the first page!</source>
        <translation>첫 페이지입니다!</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>재생 중</translation>
    </message>
    <message>
        <source>Camera is offline</source>
        <translation>카메라가 오프라인입니다</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>영상 재생에 실패했습니다!</translation>
    </message>
    <message>
        <source>Current file is the first video!</source>
        <translation>첫 번째 영상입니다!</translation>
    </message>
    <message>
        <source>Current file is the last video!</source>
        <translation>마지막 영상입니다!</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Show list</source>
        <translation>목록 보기</translation>
    </message>
    <message>
        <source>Hide list</source>
        <translation>목록 숨기기</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>스냅샷을 저장했습니다!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>스냅샷 저장에 실패했습니다!</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>첫 페이지</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>마지막 페이지</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Play next video</source>
        <translation>다음 영상 재생</translation>
    </message>
    <message>
        <source>Play previous video</source>
        <translation>이전 영상 재생</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>스냅샷</translation>
    </message>
</context>
<context>
    <name>ZQVideoWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_AlarmTimeWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Alarm Time Setting</source>
        <translation>알람 시간 설정</translation>
    </message>
    <message>
        <source>Alarm time:</source>
        <translation>알람 시간:</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Clear time</source>
        <translation>시간 지우기</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_IODetectWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>IO Dection Setting</source>
        <translation>I/O 감지 설정</translation>
    </message>
    <message>
        <source>I/O setting:</source>
        <translation>I/O 설정:</translation>
    </message>
    <message>
        <source>IO Check</source>
        <translation>I/O 감지</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>센서 유형:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>상시 열림(NO)</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>상시 닫힘(NC)</translation>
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
        <translation>없음</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Linkage Alarm Setting</source>
        <translation>알람 연동 설정</translation>
    </message>
    <message>
        <source>Send picture to E-mail when receive alarm.</source>
        <translation>알람 발생 시 이메일로 사진 전송</translation>
    </message>
    <message>
        <source>E-mail setting</source>
        <translation>이메일 설정</translation>
    </message>
    <message>
        <source>Send picture to FTP server when receive alarm.</source>
        <translation>알람 발생 시 FTP 서버로 사진 전송</translation>
    </message>
    <message>
        <source>FTP setting</source>
        <translation>FTP 설정</translation>
    </message>
    <message>
        <source>Send video to FTP server when receive alarm.</source>
        <translation>알람 발생 시 FTP 서버로 영상 전송</translation>
    </message>
    <message>
        <source>Send picture to memory when receive alarm.</source>
        <translation>알람 발생 시 메모리 카드에 사진 저장</translation>
    </message>
    <message>
        <source>Send video to memory when receive alarm.</source>
        <translation>알람 발생 시 메모리 카드에 영상 저장</translation>
    </message>
    <message>
        <source>Linkage I/O output when receive alarm.</source>
        <translation>알람 발생 시 I/O 출력 연동</translation>
    </message>
    <message>
        <source>Output time:</source>
        <translation>출력 시간:</translation>
    </message>
    <message>
        <source>second</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Linkage preset bit when receive alarm.</source>
        <translation>알람 발생 시 프리셋 위치로 이동</translation>
    </message>
    <message>
        <source>Preset bit:</source>
        <translation>프리셋:</translation>
    </message>
    <message>
        <source>Linkage speaker when receive alarm.</source>
        <translation>알람 발생 시 스피커 연동</translation>
    </message>
    <message>
        <source>Time length:</source>
        <translation>지속 시간:</translation>
    </message>
    <message>
        <source>Trigger linkage alarm method</source>
        <translation>알람 연동 트리거 방식</translation>
    </message>
    <message>
        <source>Alone Trigger</source>
        <translation>단독 트리거</translation>
    </message>
    <message>
        <source>Combination Trigger</source>
        <translation>조합 트리거</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_MontionDetectWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Motion Dectect Setting</source>
        <translation>동작 감지 설정</translation>
    </message>
    <message>
        <source>Window1</source>
        <translation>영역 1</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>감도:</translation>
    </message>
    <message>
        <source>Window2</source>
        <translation>영역 2</translation>
    </message>
    <message>
        <source>Window3</source>
        <translation>영역 3</translation>
    </message>
    <message>
        <source>Window4</source>
        <translation>영역 4</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
</context>
<context>
    <name>ZQ_AS_TemperDectectWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Temperature Dectect Setting</source>
        <translation>온도 감지 설정</translation>
    </message>
    <message>
        <source>Temperature alarm check:</source>
        <translation>온도 알람 감지:</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Always close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Lower than:</source>
        <translation>미만:</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Higher than:</source>
        <translation>초과:</translation>
    </message>
    <message>
        <source>Humidity Alarm Check:</source>
        <translation>습도 알람 감지:</translation>
    </message>
    <message>
        <source>Always Open</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Always Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source> Lower than:</source>
        <translation> 미만:</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>Voice Dectect Setting</source>
        <translation>소리 감지 설정</translation>
    </message>
    <message>
        <source>Voice detect:</source>
        <translation>소리 감지:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Voice detect sensitivity:</source>
        <translation>소리 감지 감도:</translation>
    </message>
</context>
<context>
    <name>ZQ_AddDeviceDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Camera name:</source>
        <translation>카메라 이름:</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Camera type:</source>
        <translation>카메라 유형:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Camera group:</source>
        <translation>카메라 그룹:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>LAN 검색</translation>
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
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>P2P 없음</translation>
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
        <translation>사용자 이름을 입력하세요!</translation>
    </message>
    <message>
        <source>input did invalid!</source>
        <translation>입력한 DID가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>IP input invalid!</source>
        <translation>입력한 IP가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>input camera name invalid!</source>
        <translation>입력한 카메라 이름이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Save failed for the device already exists!</source>
        <translation>장치가 이미 있어 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>저장에 실패했습니다!</translation>
    </message>
    <message>
        <source>Save Success, Do you want close the dialog?</source>
        <translation>저장했습니다. 창을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>()</source>
        <translation>()</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>비밀번호 저장</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>시스템 펌웨어 버전:</translation>
    </message>
    <message>
        <source>App firmware version:</source>
        <translation>앱 펌웨어 버전:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>HTTP 포트:</translation>
    </message>
    <message>
        <source>Mac address:</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>게이트웨이:</translation>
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
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>DID Create QR</source>
        <translation>DID QR 코드 생성</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>IP 변경</translation>
    </message>
    <message>
        <source>Auto get IP address</source>
        <translation>IP 주소 자동 받기</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>HTTP 포트:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Port input invalid!</source>
        <translation>입력한 포트가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Http port</source>
        <translation>HTTP 포트</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>시리즈</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP 포트</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Do you sure to setting the device information?</source>
        <translation>장치 정보를 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Subnet mask input invalid!</source>
        <translation>입력한 서브넷 마스크가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Gateway input invalid!</source>
        <translation>입력한 게이트웨이가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>DNS input invalid!</source>
        <translation>입력한 DNS가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Succeed!</source>
        <translation>성공했습니다!</translation>
    </message>
    <message>
        <source>No initialized!</source>
        <translation>초기화되지 않았습니다!</translation>
    </message>
    <message>
        <source>param invalid!</source>
        <translation>매개변수가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Username or password wrong!</source>
        <translation>사용자 이름 또는 비밀번호가 틀렸습니다!</translation>
    </message>
    <message>
        <source>Need authentication!</source>
        <translation>인증이 필요합니다!</translation>
    </message>
    <message>
        <source>No net adapter!</source>
        <translation>네트워크 어댑터가 없습니다!</translation>
    </message>
    <message>
        <source>Get adapter failed!</source>
        <translation>네트워크 어댑터를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Create sockect failed!</source>
        <translation>소켓 생성에 실패했습니다!</translation>
    </message>
    <message>
        <source>Set up the device information failed!</source>
        <translation>장치 정보 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Successfully set up the device information!</source>
        <translation>장치 정보를 설정했습니다!</translation>
    </message>
    <message>
        <source>Set up information successfully!</source>
        <translation>설정했습니다!</translation>
    </message>
    <message>
        <source>Device is restarting...,Please try again later.</source>
        <translation>장치를 다시 시작하는 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>ZQ_AddUserInfoDlg</name>
    <message>
        <source>Add User</source>
        <translation>사용자 추가</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>권한:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>운영자</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>손님</translation>
    </message>
</context>
<context>
    <name>ZQ_AppManager</name>
    <message>
        <source>Chinese</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>헝가리어</translation>
    </message>
    <message>
        <source>Janpanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Tradition Chinese</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>상태 알 수 없음</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>초기화 중</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>연결 실패</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Invalid ID</source>
        <translation>잘못된 ID</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>연결 시간 초과</translation>
    </message>
    <message>
        <source>Username or password error</source>
        <translation>사용자 이름 또는 비밀번호 오류</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>잘못된 앱</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>최대 사용자 수 초과</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>This program is running already.</source>
        <translation>프로그램이 이미 실행 중입니다.</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_AudioSetWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>영상 코덱</translation>
    </message>
    <message>
        <source>Picture  rate:</source>
        <translation>화상 속도:</translation>
    </message>
    <message>
        <source>First Stream Settings</source>
        <translation>메인 스트림 설정</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>해상도:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>프레임 레이트:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>비트레이트:</translation>
    </message>
    <message>
        <source>Rate Control:</source>
        <translation>비트레이트 제어:</translation>
    </message>
    <message>
        <source>Sound Open:</source>
        <translation>오디오:</translation>
    </message>
    <message>
        <source>Second Stream Settings</source>
        <translation>서브 스트림 설정</translation>
    </message>
    <message>
        <source>Third Stream Settings</source>
        <translation>세 번째 스트림 설정</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Audio Set</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>오디오 코덱:</translation>
    </message>
    <message>
        <source>Microphone volume:</source>
        <translation>마이크 볼륨:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>스피커 볼륨:</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>장치 이름:</translation>
    </message>
    <message>
        <source>Overlay device name:</source>
        <translation>장치 이름 표시:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Overlay device time:</source>
        <translation>장치 시간 표시:</translation>
    </message>
    <message>
        <source>Overlay temperature:</source>
        <translation>온도 표시:</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <translation>야간 모드</translation>
    </message>
    <message>
        <source>Switch Model:</source>
        <translation>전환 모드:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Switch the brightness:</source>
        <translation>전환 밝기:</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Manually:</source>
        <translation>수동:</translation>
    </message>
    <message>
        <source>Night model</source>
        <translation>야간 모드</translation>
    </message>
    <message>
        <source>Day model</source>
        <translation>주간 모드</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Night time:</source>
        <translation>야간 시간:</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>Dynamic DNS Settings</source>
        <translation>DDNS 설정</translation>
    </message>
    <message>
        <source>Manufacturer dynamic DNS</source>
        <translation>제조사 DDNS</translation>
    </message>
    <message>
        <source>DDNS sevice:</source>
        <translation>DDNS 서비스:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>DDNS :</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Third party dynamic DNS</source>
        <translation>타사 DDNS</translation>
    </message>
    <message>
        <source>Dynamic DNS sevice</source>
        <translation>DDNS 서비스</translation>
    </message>
    <message>
        <source>Dynamic DNS server:</source>
        <translation>DDNS 서버:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_DeviceInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>장치 상태</translation>
    </message>
    <message>
        <source>Current Visitor number:</source>
        <translation>현재 접속자 수:</translation>
    </message>
    <message>
        <source>Network Status:</source>
        <translation>네트워크 상태:</translation>
    </message>
    <message>
        <source>SD/TF Record Status:</source>
        <translation>SD/TF 녹화 상태:</translation>
    </message>
    <message>
        <source>SD/TF Status:</source>
        <translation>SD/TF 상태:</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>DID:</source>
        <translation>DID:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>System Firm Version:</source>
        <translation>시스템 펌웨어 버전:</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>P2P 버전:</translation>
    </message>
    <message>
        <source>P2P Build Time:</source>
        <translation>P2P 빌드 시간:</translation>
    </message>
    <message>
        <source>Current visitor number:</source>
        <translation>현재 접속자 수:</translation>
    </message>
    <message>
        <source>Network status:</source>
        <translation>네트워크 상태:</translation>
    </message>
    <message>
        <source>Memory card recording status:</source>
        <translation>메모리 카드 녹화 상태:</translation>
    </message>
    <message>
        <source>Memory card status:</source>
        <translation>메모리 카드 상태:</translation>
    </message>
    <message>
        <source>MAC address:</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>LAN IP address:</source>
        <translation>LAN IP 주소:</translation>
    </message>
    <message>
        <source>WAN IP address:</source>
        <translation>WAN IP 주소:</translation>
    </message>
    <message>
        <source>System firmware version:</source>
        <translation>시스템 펌웨어 버전:</translation>
    </message>
    <message>
        <source>P2P version:</source>
        <translation>P2P 버전:</translation>
    </message>
    <message>
        <source>P2P bulid time:</source>
        <translation>P2P 빌드 시간:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_NetworkSetWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <source>Auto get</source>
        <translation>자동 받기</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>기본 게이트웨이:</translation>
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
        <translation>HTTP 포트:</translation>
    </message>
    <message>
        <source>Port mapping:</source>
        <translation>포트 매핑:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>RTSP check:</source>
        <translation>RTSP 인증:</translation>
    </message>
    <message>
        <source>RTSP port:</source>
        <translation>RTSP 포트:</translation>
    </message>
    <message>
        <source>Omvif</source>
        <translation>ONVIF</translation>
    </message>
    <message>
        <source>Omvif setting:</source>
        <translation>ONVIF 설정:</translation>
    </message>
    <message>
        <source>Omvif check:</source>
        <translation>ONVIF 인증:</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_OtherSetWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>OSD Setting</source>
        <translation>OSD 설정</translation>
    </message>
    <message>
        <source>OSD Settting</source>
        <translation>OSD 설정</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>장치 이름:</translation>
    </message>
    <message>
        <source>Overlay name</source>
        <translation>이름 표시</translation>
    </message>
    <message>
        <source>Overlay time</source>
        <translation>시간 표시</translation>
    </message>
    <message>
        <source>Display temperature and humidity</source>
        <translation>온도 및 습도 표시</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Mic volume:</source>
        <translation>마이크 볼륨:</translation>
    </message>
    <message>
        <source>Speaker volume:</source>
        <translation>스피커 볼륨:</translation>
    </message>
    <message>
        <source>AC Frequency</source>
        <translation>전원 주파수</translation>
    </message>
    <message>
        <source>AC frequency:</source>
        <translation>전원 주파수:</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>유지 관리</translation>
    </message>
    <message>
        <source>Reboot camera</source>
        <translation>카메라 재시작</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>기본값으로 복원</translation>
    </message>
    <message>
        <source>Setting camera information failed!</source>
        <translation>카메라 정보 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Are you sure to reboot camera?</source>
        <translation>카메라를 재시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure to reset camera to default param?</source>
        <translation>카메라를 기본 설정으로 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>Set up successfully!</source>
        <translation>설정했습니다!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_SDCardSetWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>SD/TF card management</source>
        <translation>SD/TF 카드 관리</translation>
    </message>
    <message>
        <source>SD/TF card status:</source>
        <translation>SD/TF 카드 상태:</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>전체 용량:</translation>
    </message>
    <message>
        <source>Surplus capacity:</source>
        <translation>남은 용량:</translation>
    </message>
    <message>
        <source>Find SD/TF record</source>
        <translation>SD/TF 녹화 찾기</translation>
    </message>
    <message>
        <source>Find SD/TF picture</source>
        <translation>SD/TF 사진 찾기</translation>
    </message>
    <message>
        <source>If you insert a 64GB above capacity card, please use the formatting features, the SD/ TF card format, and then view the SD/ TF Card status.</source>
        <translation>64GB 이상의 카드를 넣은 경우 포맷 기능으로 SD/TF 카드를 포맷한 다음 SD/TF 카드 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Format SD/TF card</source>
        <translation>SD/TF 카드 포맷</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>SD/TF 카드 녹화</translation>
    </message>
    <message>
        <source>SD/TF Plan Record</source>
        <translation>SD/TF 예약 녹화</translation>
    </message>
    <message>
        <source>Plan record:</source>
        <translation>예약 녹화:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Record file time:</source>
        <translation>녹화 파일 길이:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes</source>
        <translation>녹화 길이는 2~15분으로 설정할 수 있습니다</translation>
    </message>
    <message>
        <source>Video stream:</source>
        <translation>영상 스트림:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입됨</translation>
    </message>
    <message>
        <source>No Insert</source>
        <translation>삽입 안 됨</translation>
    </message>
    <message>
        <source>Do you sure to format memory card?</source>
        <translation>메모리 카드를 포맷하시겠습니까?</translation>
    </message>
    <message>
        <source>The record length can be set from 2 to 15 minutes!</source>
        <translation>녹화 길이는 2~15분으로 설정할 수 있습니다!</translation>
    </message>
    <message>
        <source>Set memory card information failed!</source>
        <translation>메모리 카드 정보 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Set memory card information succced!</source>
        <translation>메모리 카드 정보를 설정했습니다!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_TimeSetWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>시간 설정</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>현재 시간:</translation>
    </message>
    <message>
        <source>TimeZone setting:</source>
        <translation>시간대:</translation>
    </message>
    <message>
        <source>Automatic synchronize with PC:</source>
        <translation>PC와 자동 동기화:</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Open NTP Server</source>
        <translation>NTP 서버 사용</translation>
    </message>
    <message>
        <source>NTP server:</source>
        <translation>NTP 서버:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Set datetime information failed!</source>
        <translation>날짜 및 시간 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Set datetime information succeed!</source>
        <translation>날짜 및 시간을 설정했습니다!</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>사용자 설정</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>권한:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>운영자</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>손님</translation>
    </message>
    <message>
        <source>Current Login User</source>
        <translation>현재 로그인 사용자</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>사용자 유형</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>login user</source>
        <translation>로그인 사용자</translation>
    </message>
    <message>
        <source>user name cannot be empty!</source>
        <translation>사용자 이름을 입력하세요!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>사용자 이름이 최대 글자 수를 초과했습니다!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>사용자 이름에 사용할 수 없는 문자:</translation>
    </message>
    <message>
        <source>The password cannot be empty!</source>
        <translation>비밀번호를 입력하세요!</translation>
    </message>
    <message>
        <source>More than the maximum number of users.</source>
        <translation>최대 사용자 수를 초과했습니다.</translation>
    </message>
    <message>
        <source>Are you sure to delete the user?</source>
        <translation>이 사용자를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Current user can&apos;t be deleted!</source>
        <translation>현재 사용자는 삭제할 수 없습니다!</translation>
    </message>
    <message>
        <source>Set user information failed!</source>
        <translation>사용자 정보 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Edit user information succeed!</source>
        <translation>사용자 정보를 편집했습니다!</translation>
    </message>
    <message>
        <source>Edit user information failed!</source>
        <translation>사용자 정보 편집에 실패했습니다!</translation>
    </message>
    <message>
        <source>Delete user information succeed!</source>
        <translation>사용자 정보를 삭제했습니다!</translation>
    </message>
    <message>
        <source>Delete user information failed!</source>
        <translation>사용자 정보 삭제에 실패했습니다!</translation>
    </message>
    <message>
        <source>Add user information succeed!</source>
        <translation>사용자 정보를 추가했습니다!</translation>
    </message>
    <message>
        <source>Add user information failed!</source>
        <translation>사용자 정보 추가에 실패했습니다!</translation>
    </message>
    <message>
        <source>Set user information succeed!</source>
        <translation>사용자 정보를 설정했습니다!</translation>
    </message>
    <message>
        <source>Device is rebooting, please wait a moment!</source>
        <translation>장치를 재시작하는 중입니다. 잠시 기다려 주세요!</translation>
    </message>
</context>
<context>
    <name>ZQ_DAS_WiFiSetWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>WiFi Setting</source>
        <translation>Wi-Fi 설정</translation>
    </message>
    <message>
        <source>WiFi search list:</source>
        <translation>Wi-Fi 검색 목록:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Open WiFi:</source>
        <translation>Wi-Fi 사용:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>보안:</translation>
    </message>
    <message>
        <source>Encrypt:</source>
        <translation>네트워크 모드:</translation>
    </message>
    <message>
        <source>WiFi password:</source>
        <translation>Wi-Fi 비밀번호:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>암호화 유형</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>신호 강도</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID를 입력하세요!</translation>
    </message>
    <message>
        <source>The WiFi SSID exceeds the maximum number of characters!</source>
        <translation>Wi-Fi SSID가 최대 글자 수를 초과했습니다!</translation>
    </message>
    <message>
        <source>The WiFi SSID cannot contain charracter:</source>
        <translation>Wi-Fi SSID에 사용할 수 없는 문자:</translation>
    </message>
    <message>
        <source>Test WiFi failed!</source>
        <translation>Wi-Fi 테스트에 실패했습니다!</translation>
    </message>
    <message>
        <source>Set WiFi information failed!</source>
        <translation>Wi-Fi 정보 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>암호화 유형</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>신호 강도</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Test WiFi success!</source>
        <translation>Wi-Fi 테스트에 성공했습니다!</translation>
    </message>
    <message>
        <source>Set WiFi information to success!</source>
        <translation>Wi-Fi 정보를 설정했습니다!</translation>
    </message>
    <message>
        <source>Device rebooting,please wait a moment!</source>
        <translation>장치를 재시작하는 중입니다. 잠시 기다려 주세요!</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAdvanceSetDlg</name>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>시간 설정</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>사용자 설정</translation>
    </message>
    <message>
        <source>WiFi Set</source>
        <translation>Wi-Fi 설정</translation>
    </message>
    <message>
        <source>SD/TF Set</source>
        <translation>SD/TF 설정</translation>
    </message>
    <message>
        <source>Other Set</source>
        <translation>기타 설정</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceAlarmSetDlg</name>
    <message>
        <source>Alarm Settings</source>
        <translation>알람 설정</translation>
    </message>
    <message>
        <source>Temperature lower limit</source>
        <translation>온도 하한</translation>
    </message>
    <message>
        <source>Temperature upper limit</source>
        <translation>온도 상한</translation>
    </message>
    <message>
        <source>Humidity lower limit</source>
        <translation>습도 하한</translation>
    </message>
    <message>
        <source>Humidity upper limit</source>
        <translation>습도 상한</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1은(는) %2~%3 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Alarm setting failed!</source>
        <translation>알람 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>The alarm setting is successful!</source>
        <translation>알람을 설정했습니다!</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>동작 감지</translation>
    </message>
    <message>
        <source>I/O Detect</source>
        <translation>I/O 감지</translation>
    </message>
    <message>
        <source>Temperature Detect</source>
        <translation>온도 감지</translation>
    </message>
    <message>
        <source>Voice Detect</source>
        <translation>소리 감지</translation>
    </message>
    <message>
        <source>Linkage Alarm</source>
        <translation>알람 연동</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>알람 시간</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>ZQ_DeviceEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>장치 이름:</translation>
    </message>
    <message>
        <source>DDNS/IP:</source>
        <translation>DDNS/IP:</translation>
    </message>
    <message>
        <source>Http port:</source>
        <translation>HTTP 포트:</translation>
    </message>
    <message>
        <source>Device type:</source>
        <translation>장치 유형:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>장치 편집</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>No P2P</source>
        <translation>P2P 없음</translation>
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
        <translation>사용자 이름이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Device name is invalid!</source>
        <translation>장치 이름이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>DID is invalid!</source>
        <translation>DID가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>IP is invalid!</source>
        <translation>IP가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>The username exceeds the maximum number of characters!</source>
        <translation>사용자 이름이 최대 글자 수를 초과했습니다!</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>비밀번호가 최대 글자 수를 초과했습니다!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>사용자 이름에 사용할 수 없는 문자:</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>비밀번호에 사용할 수 없는 문자:</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>저장에 실패했습니다!</translation>
    </message>
    <message>
        <source>Save device succeed!</source>
        <translation>장치를 저장했습니다!</translation>
    </message>
    <message>
        <source>Do you sure to delete the device?</source>
        <translation>이 장치를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>삭제에 실패했습니다!</translation>
    </message>
</context>
<context>
    <name>ZQ_EmailSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Sender Information</source>
        <translation>보내는 사람 정보</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>계정:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>서버:</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>서버 포트:</translation>
    </message>
    <message>
        <source>Security type:</source>
        <translation>보안 유형:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>보내는 사람 이메일:</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>받는 사람 정보</translation>
    </message>
    <message>
        <source>E-mail topic:</source>
        <translation>이메일 제목:</translation>
    </message>
    <message>
        <source>E-mail content:</source>
        <translation>이메일 내용:</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>받는 사람1:</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>받는 사람2:</translation>
    </message>
    <message>
        <source>Test E-mail</source>
        <translation>테스트 메일</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Email Setting</source>
        <translation>이메일 설정</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>없음</translation>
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
        <translation>사용자 이름이 최대 글자 수를 초과했습니다!</translation>
    </message>
    <message>
        <source>The username cannot contain charracter:</source>
        <translation>사용자 이름에 사용할 수 없는 문자:</translation>
    </message>
    <message>
        <source>Set E-mail information failed!</source>
        <translation>이메일 정보 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Please input valid E-mail Server port!</source>
        <translation>올바른 이메일 서버 포트를 입력하세요!</translation>
    </message>
    <message>
        <source>Testing!</source>
        <translation>테스트 중!</translation>
    </message>
    <message>
        <source>Testing... Please wait a moment.</source>
        <translation>테스트 중... 잠시 기다려 주세요.</translation>
    </message>
    <message>
        <source>Set E-mail information succeed!</source>
        <translation>이메일 정보를 설정했습니다!</translation>
    </message>
    <message>
        <source>Test E-mail succeed!</source>
        <translation>테스트 메일을 보냈습니다!</translation>
    </message>
    <message>
        <source>Test E-mail failed for error!</source>
        <translation>테스트 메일 전송에 실패했습니다!</translation>
    </message>
    <message>
        <source>Test E-mail failed for connect error!</source>
        <translation>테스트 메일 실패: 연결 오류!</translation>
    </message>
    <message>
        <source>Test E-mail failed for authroize error!</source>
        <translation>테스트 메일 실패: 인증 오류!</translation>
    </message>
    <message>
        <source>Test E-mail failed for testing!</source>
        <translation>테스트 메일 실패: 테스트 진행 중!</translation>
    </message>
    <message>
        <source>Test E-mail failed!</source>
        <translation>테스트 메일에 실패했습니다!</translation>
    </message>
</context>
<context>
    <name>ZQ_FTPSetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>FTP Sever Setting</source>
        <translation>FTP 서버 설정</translation>
    </message>
    <message>
        <source>FTP server address:</source>
        <translation>FTP 서버 주소:</translation>
    </message>
    <message>
        <source>FTP server port:</source>
        <translation>FTP 서버 포트:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>경로:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation>FTP 설정</translation>
    </message>
    <message>
        <source>Please input valid FTP port!</source>
        <translation>올바른 FTP 포트를 입력하세요!</translation>
    </message>
    <message>
        <source>FTP information setting failed!</source>
        <translation>FTP 정보 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>FTP information is set successfully!</source>
        <translation>FTP 정보를 설정했습니다!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalPlanRecordDlg</name>
    <message>
        <source>Record Setting</source>
        <translation>녹화 설정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Record name</source>
        <translation>녹화 이름</translation>
    </message>
    <message>
        <source>Create time</source>
        <translation>생성 시간</translation>
    </message>
    <message>
        <source>Please choose one item!</source>
        <translation>항목을 선택하세요!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>저장에 실패했습니다!</translation>
    </message>
    <message>
        <source>Please choose one item!!</source>
        <translation>항목을 선택하세요!</translation>
    </message>
    <message>
        <source>Are you sure to delete the information?</source>
        <translation>이 정보를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>삭제에 실패했습니다!</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Record name:</source>
        <translation>녹화 이름:</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>시간 설정</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>File name invalid!</source>
        <translation>파일 이름이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Failed to save for the same record exists!</source>
        <translation>같은 녹화 일정이 있어 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>Saved Successfully!</source>
        <translation>저장했습니다!</translation>
    </message>
    <message>
        <source>Save Failed!!</source>
        <translation>저장에 실패했습니다!</translation>
    </message>
    <message>
        <source>Save Succeed!!</source>
        <translation>저장했습니다!</translation>
    </message>
    <message>
        <source>Successfully deleted!</source>
        <translation>삭제했습니다!</translation>
    </message>
</context>
<context>
    <name>ZQ_LocalSetWnd</name>
    <message>
        <source>Base Setting</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Auto play all camera when app start</source>
        <translation>프로그램 시작 시 모든 카메라 자동 재생</translation>
    </message>
    <message>
        <source>Need login when app start</source>
        <translation>프로그램 시작 시 로그인 필요</translation>
    </message>
    <message>
        <source>Lock screen and login password:</source>
        <translation>화면 잠금 및 로그인 비밀번호:</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>녹화 설정</translation>
    </message>
    <message>
        <source>Record path:</source>
        <translation>녹화 경로:</translation>
    </message>
    <message>
        <source>Record time length:</source>
        <translation>녹화 시간:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Rewrite record when disk less than</source>
        <translation>디스크 여유 공간이 다음보다 적으면 덮어쓰기</translation>
    </message>
    <message>
        <source>GB </source>
        <translation>GB </translation>
    </message>
    <message>
        <source>Stop record when disk less than</source>
        <translation>디스크 여유 공간이 다음보다 적으면 녹화 중지</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>언어 설정</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>기타 설정</translation>
    </message>
    <message>
        <source>Video display mode:</source>
        <translation>영상 표시 모드:</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>프로그램 정보</translation>
    </message>
    <message>
        <source>P2P SDK Version:</source>
        <translation>P2P SDK 버전:</translation>
    </message>
    <message>
        <source>No P2P SDK Version:</source>
        <translation>비 P2P SDK 버전:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>GPU Display</source>
        <translation>GPU 표시</translation>
    </message>
    <message>
        <source>No GPU Display</source>
        <translation>GPU 미사용 표시</translation>
    </message>
    <message>
        <source>Save the information successfully!</source>
        <translation>정보를 저장했습니다!</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>저장에 실패했습니다!</translation>
    </message>
    <message>
        <source>Input password cannot be empty!</source>
        <translation>비밀번호를 입력하세요!</translation>
    </message>
    <message>
        <source>Record path can&apos;t be empty!</source>
        <translation>녹화 경로를 입력하세요!</translation>
    </message>
    <message>
        <source>Turn off the recording before changing the path!</source>
        <translation>경로를 바꾸기 전에 녹화를 중지하세요!</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
</context>
<context>
    <name>ZQ_LogWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>ZQ_LoginDlg</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Login failed, the username or password is error!</source>
        <translation>로그인 실패: 사용자 이름 또는 비밀번호가 틀렸습니다!</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Local Record Player</source>
        <translation>로컬 녹화 플레이어</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>영상</translation>
    </message>
    <message>
        <source>Directory: %1
File: %2
File@2x: %3
Size: %4x%5</source>
        <translation>폴더: %1
파일: %2
파일@2x: %3
크기: %4x%5</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
    <message>
        <source>Current is the first file!</source>
        <translation>첫 번째 파일입니다!</translation>
    </message>
    <message>
        <source>Current is the last file!</source>
        <translation>마지막 파일입니다!</translation>
    </message>
</context>
<context>
    <name>ZQ_MP4PlayerWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Play video failed!</source>
        <translation>영상 재생에 실패했습니다!</translation>
    </message>
</context>
<context>
    <name>ZQ_MapWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>탭 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>탭 2</translation>
    </message>
    <message>
        <source>Please Login Orvixnet Cloud!</source>
        <translation>Orvixnet 클라우드에 로그인하세요!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>register Orvixnet</source>
        <translation>Orvixnet 가입</translation>
    </message>
    <message>
        <source>Choose Map:</source>
        <translation>지도 선택:</translation>
    </message>
    <message>
        <source>Auto Connect and play video when alarm trigger</source>
        <translation>알람 발생 시 자동 연결 및 영상 재생</translation>
    </message>
    <message>
        <source>Pop Tips when alarm trigger</source>
        <translation>알람 발생 시 알림 표시</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>일반</translation>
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
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>ZQ_PlayBackWnd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Local record</source>
        <translation>로컬 녹화</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>미디어 유형</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>영상</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>SD/TF card record</source>
        <translation>SD/TF 카드 녹화</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>녹화 유형</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Please choose one device!</source>
        <translation>장치를 선택하세요!</translation>
    </message>
</context>
<context>
    <name>ZQ_RGBVideoPlayer</name>
    <message>
        <source>Start or stop video</source>
        <translation>영상 시작/정지</translation>
    </message>
    <message>
        <source>Snap one picture</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Start or stop record</source>
        <translation>녹화 시작/정지</translation>
    </message>
    <message>
        <source>Start or stop listen</source>
        <translation>듣기 시작/정지</translation>
    </message>
    <message>
        <source>Start or stop talk</source>
        <translation>통화 시작/정지</translation>
    </message>
    <message>
        <source>Start or stop infrate</source>
        <translation>적외선 켜기/끄기</translation>
    </message>
    <message>
        <source>Horizontal mirror flip</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Vertical mirror flip</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Switch the resolution</source>
        <translation>해상도 전환</translation>
    </message>
    <message>
        <source>Turn on intercom successfully!</source>
        <translation>통화를 시작했습니다!</translation>
    </message>
    <message>
        <source>Open the intercom failed because someone is using it!</source>
        <translation>다른 사용자가 사용 중이어서 통화를 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Open the intercom failed because of an unknown error!</source>
        <translation>알 수 없는 오류로 통화를 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Manually record</source>
        <translation>수동 녹화</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>스피커</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Save snap photos successfully!</source>
        <translation>스냅샷을 저장했습니다!</translation>
    </message>
    <message>
        <source>Save snap photos failed!</source>
        <translation>스냅샷 저장에 실패했습니다!</translation>
    </message>
</context>
<context>
    <name>ZQ_SettingsFrame</name>
    <message>
        <source>Camera is offline</source>
        <translation>카메라가 오프라인입니다</translation>
    </message>
    <message>
        <source>The password exceeds the maximum number of characters!</source>
        <translation>비밀번호가 최대 글자 수를 초과했습니다!</translation>
    </message>
    <message>
        <source>The password cannot contain charracter:</source>
        <translation>비밀번호에 사용할 수 없는 문자:</translation>
    </message>
</context>
<context>
    <name>ZQ_ShowBigImageDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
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
        <translation>저장</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Local Picture</source>
        <translation>로컬 사진</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>%1을(를) 불러올 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;, %2x%3, Depth: %4</source>
        <translation>&quot;%1&quot; 열림, %2x%3, 색 깊이: %4</translation>
    </message>
    <message>
        <source>Current file is the first picture!</source>
        <translation>첫 번째 사진입니다!</translation>
    </message>
    <message>
        <source>Current file is the last picture!</source>
        <translation>마지막 사진입니다!</translation>
    </message>
</context>
<context>
    <name>ZQ_TimerWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>&lt;h1&gt; %1 &lt;/h1&gt;</source>
        <translation>&lt;h1&gt; %1 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>You lock screen succeed!</source>
        <translation>화면을 잠갔습니다!</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</source>
        <translation>&lt;p&gt;&lt;h4&gt; %1 &lt;/h4&gt;</translation>
    </message>
    <message>
        <source>You need input password when you operate the app next time</source>
        <translation>다음에 프로그램을 사용할 때 비밀번호를 입력해야 합니다</translation>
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
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>One screen</source>
        <translation>1분할</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>4분할</translation>
    </message>
    <message>
        <source>Nine screen</source>
        <translation>9분할</translation>
    </message>
    <message>
        <source>Swicth more screen</source>
        <translation>다분할 전환</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>The Camera is Playing!</source>
        <translation>카메라가 이미 재생 중입니다!</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>그룹 이름 변경</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Add group failed!</source>
        <translation>그룹 추가에 실패했습니다!</translation>
    </message>
    <message>
        <source>Can not delete the default group!</source>
        <translation>기본 그룹은 삭제할 수 없습니다!</translation>
    </message>
    <message>
        <source>Are you sure to delete the group?</source>
        <translation>이 그룹을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>fileview</name>
    <message>
        <source>Widget</source>
        <translation>위젯</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>파일 복사</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
</TS>
