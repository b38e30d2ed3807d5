// The user tree model and the three form-only camera pages (network, dynamic DNS, audio and video).
// The model runs the tables of every tree model over indented text under Qt's model tester, and
// reads the built-in ":/default.txt". Each page is checked against a table of its form (object
// names, kinds, texts, widths, layouts), its exclusive pairs and groups one by one, its buttons
// (nothing changes, nothing is sent, no tip), the shared pseudo-translation (texts re-titled, the
// user's input kept) and screenshots; with a camera connected to camsim through the settings
// fixture, building the pages sends nothing and connects nothing to the camera's messages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FormCheck.h"
#include "PseudoTranslation.h"
#include "remotesettings/PageTestSupport.h"
#include "remotesettings/SettingsFixture.h"
#include "remotesettings/ZQ_DAS_AudioSetWnd.h"
#include "remotesettings/ZQ_DAS_DDNSSetWnd.h"
#include "remotesettings/ZQ_DAS_NetworkSetWnd.h"
#include "remotesettings/ZQ_UserTreeModel.h"
#include "widgets/TreeModelCases.h"
#include "widgets/ZQ_BuiltInResources.h"

using dlgtest::field;
using formcheck::Row;
using settingstest::Path;

namespace {

// enterNamespace below and startSuite of the camsim suite both take this number; the constant
// keeps the two calls on the same value.
constexpr int kNet = 183;
// Set while the file's statics are initialised, so before a test body here runs. The result is
// kept because FormPagesCamsim hands it to startSuite, which can then tell whether the namespace
// was entered.
const bool gInNamespace = p2ptest::enterNamespace(kNet);

// ---- User tree model --------------------------------------------------------------------------

TEST(UserTreeModel, ParsingTable) { treecases::runParseCases<ZQ_UserTreeModel>(); }
// The cases live in treecases and take the model as a template argument, so a case added there
// also runs for this model without a change here.
TEST(UserTreeModel, HeadersAndIndexes) { treecases::runHeadersAndIndexes<ZQ_UserTreeModel>(); }
TEST(UserTreeModel, SetDataAndHeader) { treecases::runSetDataAndHeader<ZQ_UserTreeModel>(); }
TEST(UserTreeModel, InsertAndRemoveTable) { treecases::runChangeCases<ZQ_UserTreeModel>(); }

// The built-in text: three roles, each with one user and its number; four spaces, three tabs,
// CR LF, read as the model reads it.
TEST(UserTreeModel, DefaultTextFromTheBundle)
{
    // A ":/" path opens only once its resource is registered, so this call has to stand before the
    // open.
    ZQ_BuiltInResources::ensureLoaded();
    QFile f(QStringLiteral(":/default.txt"));
    // Opened without QIODevice::Text, so CR LF reaches the byte comparison unconverted. The ASSERT
    // ends the test here, since an unopened file would only give empty bytes and misleading
    // failures further down.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Pinning the exact bytes first separates two causes of failure: a changed bundle file fails
    // here, a changed parser fails only at the dump below.
    EXPECT_EQ(bytes, QByteArray("Admin\r\n    admin\t\t\t1\r\nUser\r\n    user\t\t\t2\r\nGuest\r\n    guest\t\t\t3\r\n"));
    ZQ_UserTreeModel m(treecases::headers(), QString::fromUtf8(bytes));
    // Attached before the dump, so the model is also checked while it is being read. In Fatal mode
    // a broken model rule ends the whole program through qFatal instead of being counted as one
    // failed expectation.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // "Admin" has no tab, so its second column is empty and it reads "Admin|". The indented line
    // becomes its child, and the run of three tabs counts as one column break: "admin\t\t\t1"
    // gives admin|1, with no empty columns between.
    EXPECT_EQ(treecases::dump(m), "Admin|~[admin|1] User|~[user|2] Guest|~[guest|3]");
    // Without its own Q_OBJECT the model would report the name of a base class here.
    EXPECT_STREQ(m.metaObject()->className(), "ZQ_UserTreeModel");
    // methodCount includes inherited methods, so equality with the base class means that the model
    // adds no signal, slot or invokable of its own. Adding one makes this line fail.
    EXPECT_EQ(m.metaObject()->methodCount(), QAbstractItemModel::staticMetaObject.methodCount());
}

// ---- The pages' forms -------------------------------------------------------------------------

struct PageInfo {
    // Used for the failure trace and the screenshot file names, and compared with "network" in
    // SlotsOfTheFrame, so renaming that page's entry changes what that test expects.
    const char* name;
    // Returns a page without a parent, so the caller owns it; the tests put it straight into a
    // unique_ptr. The camera may be null.
    std::function<QWidget*(ZQ_Camera*)> make;
    // One object may have several rows, each with one size condition. The rows hold bare char
    // pointers, so their texts must outlive the table: string literals, or the static store in
    // widthsExpanded.
    std::vector<Row> form;
    std::vector<std::pair<const char*, const char*>> titles;  // group boxes and tabs
    std::vector<const char*> rightAligned;                     // labels right-aligned, centred
    // No inner list may be empty, because the tests take its front and back. Their order matters
    // too: fillIn and ExclusiveChoicesIndependent count on which button is first and which is
    // last.
    std::vector<std::vector<const char*>> exclusive;           // each one exclusive choice
    // FormsAsTheTablesGiveThem compares the length of this list with the number of push buttons
    // found on the page, so a new button on the page must be entered here as well.
    std::vector<const char*> buttons;                          // push buttons that do nothing
    // Complete in the same way: the page's combo boxes are counted against this list, and each one
    // named here must have no entries.
    std::vector<const char*> combos;                           // left empty
};

// A Row is ordered name, class, parent, size, layout, text, while this helper takes the text
// second; mixing up the two orders still compiles, as all are char pointers. The default width is
// the usual one for labels on the network and dynamic DNS pages.
Row lab(const char* n, const char* text, const char* parent, const char* layout, const char* size = "min 200x-")
{
    return {n, "QLabel", parent, size, layout, text};
}
// The text is the marker "(empty)" and not "", which the tables also use for objects such as
// scroll areas and combo boxes.
Row edit(const char* n, const char* parent, const char* layout, const char* size = "")
{
    return {n, "QLineEdit", parent, size, layout, "(empty)"};
}
// The layout column stays blank, so these rows name no layout for a radio button, unlike the rows
// for labels and line edits.
Row radio(const char* n, const char* text, const char* parent, const char* size = "")
{
    return {n, "QRadioButton", parent, size, "", text};
}

// The object names are lookup keys for findChild, which matches them letter for letter. A spelling
// such as "label_defautlGateway" therefore has to stay as the page has it, and the captions have
// to equal the page's source texts.
PageInfo networkPage()
{
    const char* g = "groupBox_networkSettings";
    const char* grid = "gridLayout_network";
    // The six empty braces stand for form, titles, rightAligned, exclusive, buttons and combos.
    // The last two are not filled for this page, which is itself a check: the counts then demand
    // no push button and no combo box on it.
    PageInfo p{"network", [](ZQ_Camera* c) -> QWidget* { return new ZQ_DAS_NetworkSetWnd(c); }, {}, {}, {}, {}, {}, {}};
    // The row with the empty name stands for the page itself, with its class, size and text. A
    // radio button with both a minimum and a maximum width takes two rows, since a row has one
    // size column.
    p.form = {
        {"", "ZQ_DAS_NetworkSetWnd", "", "749x456", "", "Form"},
        {"verticalLayout", "QVBoxLayout", "", "", "", "margins=0,0,0,0"},
        {"scrollArea", "QScrollArea", "ZQ_DAS_NetworkSetWnd", "", "verticalLayout", ""},
        {g, "QGroupBox", "scrollAreaWidgetContents", "", "horizontalLayout_centre", ""},
        {"checkBox_autoGet", "QCheckBox", g, "", "horizontalLayout_autoGet", "Auto get"},
        lab("label_ipAddress", "IP address:", g, grid), edit("lineEdit_ipAddress", g, grid),
        lab("label_subnetMask", "Subnet mask:", g, grid), edit("lineEdit_subnetMask", g, grid),
        lab("label_defautlGateway", "Default gateway:", g, grid), edit("lineEdit_defaultGateway", g, grid),
        lab("label_ddns1", "DDNS1:", g, grid), edit("lineEdit_ddns1", g, grid),
        lab("label_ddns2", "DDNS2:", g, grid), edit("lineEdit_ddns2", g, grid),
        lab("label_httpPort", "HTTP port:", g, grid), edit("lineEdit_httpPort", g, "horizontalLayout_httpPort"),
        lab("label_portMapping", "Port mapping:", g, grid),
        radio("radioButton_portMapOpen", "Open", g, "min 100x-"), radio("radioButton_portMapOpen", "Open", g, "max 100x-"),
        radio("radioButton_portMapClose", "Close", g, "min 100x-"),
        radio("radioButton_portMapClose", "Close", g, "max 100x-"),
        {"groupBox_rtsp", "QGroupBox", g, "", "horizontalLayout_groups", ""},
        {"groupBox_omvif", "QGroupBox", g, "", "horizontalLayout_groups", ""},
        lab("label_rtspCheck", "RTSP check:", "groupBox_rtsp", "gridLayout_rtsp", "min 100x-"),
        lab("label_rtspPort", "RTSP port:", "groupBox_rtsp", "gridLayout_rtsp", "min 100x-"),
        edit("lineEdit_rtspPort", "groupBox_rtsp", "gridLayout_rtsp"),
        lab("label_omvifSet", "Omvif setting:", "groupBox_omvif", "gridLayout_omvif", "min 100x-"),
        lab("label_omvifCheck", "Omvif check:", "groupBox_omvif", "gridLayout_omvif", "min 100x-"),
    };
    // Two names times two limits give four rows. The name is compared as a std::string, because
    // comparing two char pointers would compare addresses and not the text.
    for (const char* n : {"radioButton_rtspCheckOpen", "radioButton_rtspCheckClose"})
        for (const char* s : {"min 90x-", "max 90x-"})
            p.form.push_back(radio(n, n == std::string("radioButton_rtspCheckOpen") ? "Open" : "Close", "groupBox_rtsp", s));
    // Four names times two limits give eight rows. The caption is taken from the name:
    // "radioButton_omvifSetOpen" contains "Open" and gets that text, "radioButton_omvifSetClose"
    // does not and gets "Close".
    for (const char* n : {"radioButton_omvifSetOpen", "radioButton_omvifSetClose", "radioButton_omvifCheckOpen",
                          "radioButton_omvifCheckClose"})
        for (const char* s : {"min 90x-", "max 90x-"})
            p.form.push_back(radio(n, std::string(n).find("Open") != std::string::npos ? "Open" : "Close",
                                   "groupBox_omvif", s));
    // The group box rows above leave their text blank; the titles are listed here instead, because
    // titleOf reads them and LanguageChange runs over this list to check their translation.
    p.titles = {{g, "Network Settings"}, {"groupBox_rtsp", "RTSP"}, {"groupBox_omvif", "Omvif"}};
    p.rightAligned = {"label_ipAddress", "label_subnetMask", "label_defautlGateway", "label_ddns1", "label_ddns2",
                      "label_httpPort", "label_portMapping", "label_rtspCheck", "label_rtspPort", "label_omvifSet",
                      "label_omvifCheck"};
    // The last two pairs share the parent groupBox_omvif. Qt treats auto-exclusive radio buttons
    // under one parent as a single choice unless button groups divide them, so listing the pairs
    // apart demands that the page does divide them.
    p.exclusive = {{"radioButton_portMapOpen", "radioButton_portMapClose"},
                   {"radioButton_rtspCheckOpen", "radioButton_rtspCheckClose"},
                   {"radioButton_omvifSetOpen", "radioButton_omvifSetClose"},
                   {"radioButton_omvifCheckOpen", "radioButton_omvifCheckClose"}};
    return p;
}

// Two group boxes sit inside an outer one. The locals maker and third hold their object names,
// which serve both as row names and as the parent column of the controls inside.
PageInfo ddnsPage()
{
    const char* maker = "groupBox_ManufaturerDynamicDNS";
    const char* third = "groupBox_ThirdDynamicDNS";
    PageInfo p{"ddns", [](ZQ_Camera* c) -> QWidget* { return new ZQ_DAS_DDNSSetWnd(c); }, {}, {}, {}, {}, {}, {}};
    p.form = {
        {"", "ZQ_DAS_DDNSSetWnd", "", "747x457", "", "Form"},
        {"verticalLayout", "QVBoxLayout", "", "", "", "margins=0,0,0,0"},
        {"scrollArea", "QScrollArea", "ZQ_DAS_DDNSSetWnd", "", "verticalLayout", ""},
        {"groupBox_DDNSSet", "QGroupBox", "scrollAreaWidgetContents", "", "verticalLayout_contents", ""},
        {maker, "QGroupBox", "groupBox_DDNSSet", "", "verticalLayout_DDNSSet", ""},
        {third, "QGroupBox", "groupBox_DDNSSet", "", "verticalLayout_DDNSSet", ""},
        {"pushButton_refresh", "QPushButton", "groupBox_DDNSSet", "", "horizontalLayout_buttons", "Refresh"},
        {"pushButton_save", "QPushButton", "groupBox_DDNSSet", "", "horizontalLayout_buttons", "Save"},
        lab("label_ddnsService", "DDNS sevice:", maker, "gridLayout_maker"),
        radio("radioButton_ddnsSeviceOpen", "Open", maker, "min 100x-"),
        radio("radioButton_ddnsSeviceOpen", "Open", maker, "max 100x-"),
        radio("radioButton_ddnsServiceClose", "Close", maker, "min 100x-"),
        radio("radioButton_ddnsServiceClose", "Close", maker, "max 100x-"),
        lab("label_ddns_1", "DDNS :", maker, "gridLayout_maker"), edit("lineEdit_ddns_1", maker, "gridLayout_maker"),
        lab("label_dynamicDNSSevice", "Dynamic DNS sevice", third, "gridLayout_third"),
        radio("radioButton_dynamicDNSSevice_Open", "Open", third, "min 100x-"),
        radio("radioButton_dynamicDNSSevice_Open", "Open", third, "max 100x-"),
        radio("radioButton_dynamicDNSSevice_Close", "Close", third, "min 100x-"),
        radio("radioButton_dynamicDNSSevice_Close", "Close", third, "max 100x-"),
        lab("label_dynamicDNSServer", "Dynamic DNS server:", third, "gridLayout_third"),
        {"comboBox_dynamicDNSServer", "QComboBox", third, "", "gridLayout_third", ""},
        lab("label_username", "Username:", third, "gridLayout_third"), edit("lineEdit_username", third, "gridLayout_third"),
        lab("label_password", "Password:", third, "gridLayout_third"), edit("lineEdit_password", third, "gridLayout_third"),
        lab("label_ddns_2", "DDNS:", third, "gridLayout_third"), edit("lineEdit_ddns_2", third, "gridLayout_third"),
    };
    p.titles = {{"groupBox_DDNSSet", "Dynamic DNS Settings"},
                {maker, "Manufacturer dynamic DNS"},
                {third, "Third party dynamic DNS"}};
    p.rightAligned = {"label_ddnsService", "label_ddns_1", "label_dynamicDNSSevice", "label_dynamicDNSServer",
                      "label_username", "label_password", "label_ddns_2"};
    // The two names of the first pair are spelled differently, "Sevice" and "Service". Both are
    // keys into the page, so making them alike here would break the lookup.
    p.exclusive = {{"radioButton_ddnsSeviceOpen", "radioButton_ddnsServiceClose"},
                   {"radioButton_dynamicDNSSevice_Open", "radioButton_dynamicDNSSevice_Close"}};
    p.buttons = {"pushButton_refresh", "pushButton_save"};
    p.combos = {"comboBox_dynamicDNSServer"};
    return p;
}

// The fixed rows are written out first; the three stream groups and the overlay pairs are then
// appended by loops, which also extend the alignment, combo box and exclusive lists. An object
// added to those tables is thus covered by the other checks as well.
PageInfo audioPage()
{
    PageInfo p{"audio", [](ZQ_Camera* c) -> QWidget* { return new ZQ_DAS_AudioSetWnd(c); }, {}, {}, {}, {}, {}, {}};
    // Each tab has its own scroll area, and the parent column tells the tabs apart:
    // scrollAreaWidgetContents holds the video codec controls, _2 the audio ones, _3 the overlay
    // ones and _4 night vision. "fixed 200x-" is shorthand that widthsExpanded resolves later.
    p.form = {
        {"", "ZQ_DAS_AudioSetWnd", "", "742x496", "", "Form"},
        {"horizontalLayout", "QHBoxLayout", "", "", "", "spacing=1;margins=0,0,0,0"},
        {"tabWidget", "QTabWidget", "ZQ_DAS_AudioSetWnd", "", "horizontalLayout", ""},
        {"scrollArea_VideoCodec", "QScrollArea", "tab_videoCodec", "", "verticalLayout_tab_videoCodec", ""},
        {"scrollArea_AudioSet", "QScrollArea", "tab_AudioSet", "", "verticalLayout_tab_AudioSet", ""},
        {"scrollArea_OSD", "QScrollArea", "tab_OSD", "", "verticalLayout_tab_OSD", ""},
        {"scrollArea_NightVision", "QScrollArea", "tab_NightVision", "", "verticalLayout_tab_NightVision", ""},
        {"verticalLayout_tab_OSD", "QVBoxLayout", "", "", "", "margins=0,0,0,0"},
        {"scrollAreaWidgetContents", "QWidget", "", "", "", ""},
        {"scrollAreaWidgetContents_2", "QWidget", "", "", "", ""},
        {"scrollAreaWidgetContents_3", "QWidget", "", "", "", ""},
        {"scrollAreaWidgetContents_4", "QWidget", "", "", "", ""},
        // Video codec
        lab("label_vc_PictureRate", "Picture  rate:", "scrollAreaWidgetContents", "", "fixed 200x-"),
        {"comboBox_vc_PictureRate", "QComboBox", "scrollAreaWidgetContents", "", "", ""},
        {"pushButton", "QPushButton", "scrollAreaWidgetContents", "", "horizontalLayout_vc_buttons", "Refresh"},
        {"pushButton_2", "QPushButton", "scrollAreaWidgetContents", "", "horizontalLayout_vc_buttons", "Save"},
        // Audio
        {"groupBox_as_audioCodec", "QGroupBox", "scrollAreaWidgetContents_2", "", "", ""},
        lab("label_audioCodec", "Audio codec:", "groupBox_as_audioCodec", "gridLayout_as", "fixed 200x-"),
        {"comboBox_as_audioCodec", "QComboBox", "groupBox_as_audioCodec", "", "gridLayout_as", ""},
        lab("label_as_microphoneVolume", "Microphone volume:", "groupBox_as_audioCodec", "gridLayout_as", "fixed 200x-"),
        {"horizontalSlider_as_microphoneVolume", "QSlider", "groupBox_as_audioCodec", "min 200x-", "gridLayout_as", ""},
        edit("lineEdit_as_microphoneVolume", "groupBox_as_audioCodec", "gridLayout_as", "max 100x-"),
        lab("label_as_speakerVolume", "Speaker volume:", "groupBox_as_audioCodec", "gridLayout_as", "fixed 200x-"),
        {"horizontalSlider_as_speakerVolume", "QSlider", "groupBox_as_audioCodec", "min 0x-", "gridLayout_as", ""},
        edit("lineEdit_as_speakerVolume", "groupBox_as_audioCodec", "gridLayout_as", "max 100x-"),
        // OSD
        {"groupBox", "QGroupBox", "scrollAreaWidgetContents_3", "", "verticalLayout_osd", ""},
        lab("labe_osd_deviceName", "Device name:", "groupBox", "gridLayout_osd", "fixed 200x-"),
        edit("lineEdit", "groupBox", "gridLayout_osd"),
        lab("labe_osd_OverlayDeviceName", "Overlay device name:", "groupBox", "gridLayout_osd", "fixed 200x-"),
        lab("label_osd_overlayDeviceTime", "Overlay device time:", "groupBox", "gridLayout_osd", "fixed 200x-"),
        lab("labe_osd_OverlayTemperature", "Overlay temperature:", "groupBox", "gridLayout_osd", "fixed 200x-"),
        {"pushButton_osd_refresh", "QPushButton", "scrollAreaWidgetContents_3", "", "horizontalLayout_osd_buttons",
         "Refresh"},
        {"pushButton_osd_save", "QPushButton", "scrollAreaWidgetContents_3", "", "horizontalLayout_osd_buttons", "Save"},
        // Night vision
        {"groupBox_nv_NightVision", "QGroupBox", "scrollAreaWidgetContents_4", "", "verticalLayout_nv", ""},
        lab("label_nv_swithModel", "Switch Model:", "groupBox_nv_NightVision", "verticalLayout_nv_NightVision"),
        radio("radioButton_nv_auto", "Auto", "groupBox_nv_NightVision", "fixed 120x-"),
        radio("radioButton_nv_manually", "Manually", "groupBox_nv_NightVision", "fixed 120x-"),
        radio("radioButton_nv_timing", "Timing", "groupBox_nv_NightVision", "fixed 120x-"),
        lab("label_nv_switchBrightness", "Switch the brightness:", "groupBox_nv_NightVision", "gridLayout_nv",
            "fixed 150x-"),
        edit("lineEdit_nv_switchBrightness", "groupBox_nv_NightVision", "gridLayout_nv"),
        lab("label_nv_manually", "Manually:", "groupBox_nv_NightVision", "gridLayout_nv", "fixed 150x-"),
        radio("radioButton_nv_nightModel", "Night model", "groupBox_nv_NightVision", "min 111x-"),
        radio("radioButton_nv_dayModel", "Day model", "groupBox_nv_NightVision", "min 111x-"),
        lab("label_nv_nightTime", "Night time:", "groupBox_nv_NightVision", "gridLayout_nv", "fixed 150x-"),
        edit("lineEdit_nv_nightTimeBegin", "groupBox_nv_NightVision", "horizontalLayout_nv_nightTime"),
        lab("label_nv_nightTime_between", "-", "groupBox_nv_NightVision", "horizontalLayout_nv_nightTime", ""),
        edit("lineEdit_nv_nightTime_End", "groupBox_nv_NightVision", "horizontalLayout_nv_nightTime"),
        {"pushButton_nv_refresh", "QPushButton", "scrollAreaWidgetContents_4", "", "horizontalLayout_nv_buttons",
         "Refresh"},
        {"pushButton_nv_save", "QPushButton", "scrollAreaWidgetContents_4", "", "horizontalLayout_nv_buttons", "Save"},
    };
    // The three stream groups: the same grid each.
    static const char* kStreams[3][10] = {
        {"groupBox_vc_FirstStream", "label_vc_resolution_1", "comboBox_vc_resolution_1", "label_vc_frameRate_1",
         "comboBox_vc_frameRate_1", "label_vc_bitRate_1", "comboBox_vc_bitRate_1", "label_vc_rateControl_1",
         "comboBox_6", "label_vc_firstStream_reseve"},
        {"groupBox_vc_SecondStream", "label_vc_resolution_2", "comboBox_vc_resolution_2", "label_vc_frameRate_2",
         "comboBox_vc_frameRate_2", "label_vc_bitRate_2", "comboBox_vc_bitRate_2", "label_vc_rateControl_2",
         "comboBox_7", "label_vc_firstStream_reseve_2"},
        {"groupBox_vc_ThirdStream", "label_vc_resolution_3", "comboBox_vc_resolution_3", "label_vc_frameRate_3",
         "comboBox_vc_frameRate_3", "label_vc_bitRate_3", "comboBox_vc_bitRate_3", "label_vc_rateControl_3",
         "comboBox_8", "label_vc_firstStream_reseve_3"},
    };
    // Kept apart from kStreams, whose columns 1 to 8 are read as label and combo box pairs by
    // index and whose column 9 is a lone label. Squeezing this pair in between would shift those
    // indexes.
    static const char* kSound[3][2] = {{"label_vc_soundOpen_1", "comboBox_vc_soundOpen_1"},
                                       {"label_vc_soundOpen_2", "comboBox_vc_soundOpen_2"},
                                       {"label_vc_soundOpen_3", "comboBox_vc_soundOpen_3"}};
    static const char* kGrids[3] = {"gridLayout_vc_stream_1", "gridLayout_vc_stream_2", "gridLayout_vc_stream_3"};
    static const char* kTexts[4] = {"Resolution:", "Frame Rate:", "Bit Rate:", "Rate Control:"};
    // Column 0 of kStreams is the group, 1 + 2i the label and 2 + 2i its combo box. For s = 0 and
    // i = 3 that is "label_vc_rateControl_1" at 7 and "comboBox_6" at 8, with the caption "Rate
    // Control:". Each stream adds twelve rows: the group, four pairs, the sound pair and the last
    // label.
    for (int s = 0; s < 3; ++s) {
        const char* group = kStreams[s][0];
        p.form.push_back({group, "QGroupBox", "scrollAreaWidgetContents", "", "verticalLayout_vc", ""});
        for (int i = 0; i < 4; ++i) {
            p.form.push_back(lab(kStreams[s][1 + 2 * i], kTexts[i], group, kGrids[s], "fixed 200x-"));
            p.form.push_back({kStreams[s][2 + 2 * i], "QComboBox", group, "", kGrids[s], ""});
            p.rightAligned.push_back(kStreams[s][1 + 2 * i]);
            p.combos.push_back(kStreams[s][2 + 2 * i]);
        }
        p.form.push_back(lab(kSound[s][0], "Sound Open:", group, kGrids[s], "fixed 200x-"));
        p.form.push_back({kSound[s][1], "QComboBox", group, "", kGrids[s], ""});
        // This label has no text, so it carries the "(empty)" marker, and LanguageChange passes
        // over it as there is nothing to translate. It is not entered in rightAligned either, so
        // its alignment stays unchecked.
        p.form.push_back(lab(kStreams[s][9], "(empty)", group, kGrids[s], "min 0x-"));
        p.rightAligned.push_back(kSound[s][0]);
        p.combos.push_back(kSound[s][1]);
    }
    static const char* kOsd[3][2] = {
        {"radioButton_osd_overlayDeviceName_open", "radioButton_osd_overlayDeviceName_close"},
        {"radioButton_osd_overlayDeviceTime_open", "radioButton_osd_overlayDeviceTime_close"},
        {"radioButton_osd_overlayTemperature_open", "radioButton_osd_overlayTemperature_close"},
    };
    // All six buttons have the same parent, "groupBox", yet form three separate choices, so each
    // pair is entered in the exclusive list on its own. They have a minimum width and no maximum,
    // hence one row each.
    for (const auto& pair : kOsd) {
        p.form.push_back(radio(pair[0], "Open", "groupBox", "min 100x-"));
        p.form.push_back(radio(pair[1], "Close", "groupBox", "min 100x-"));
        p.exclusive.push_back({pair[0], pair[1]});
    }
    // The one group with three members. Its last choice has index 2 and not 1, which is why the
    // tests work with back() and size() - 1 instead of assuming pairs.
    p.exclusive.push_back({"radioButton_nv_auto", "radioButton_nv_manually", "radioButton_nv_timing"});
    p.exclusive.push_back({"radioButton_nv_nightModel", "radioButton_nv_dayModel"});
    // Tab pages are listed together with group boxes because titleOf resolves both. "groupBox" and
    // "tab_OSD" share the title "OSD" but are different objects, so both entries are needed.
    p.titles = {{"groupBox_vc_FirstStream", "First Stream Settings"},
                {"groupBox_vc_SecondStream", "Second Stream Settings"},
                {"groupBox_vc_ThirdStream", "Third Stream Settings"},
                {"groupBox_as_audioCodec", "Audio Settings"},
                {"groupBox", "OSD"},
                {"groupBox_nv_NightVision", "Night Vision"},
                {"tab_videoCodec", "Video Codec"},
                {"tab_AudioSet", "Audio Set"},
                {"tab_OSD", "OSD"},
                {"tab_NightVision", "Night Vision"}};
    // label_nv_swithModel and label_nv_nightTime_between are left out on purpose of the check: a
    // label not named in this list has no alignment demanded of it.
    for (const char* l : {"label_vc_PictureRate", "label_audioCodec", "label_as_microphoneVolume",
                          "label_as_speakerVolume", "labe_osd_deviceName", "labe_osd_OverlayDeviceName",
                          "label_osd_overlayDeviceTime", "labe_osd_OverlayTemperature", "label_nv_switchBrightness",
                          "label_nv_manually", "label_nv_nightTime"})
        p.rightAligned.push_back(l);
    // Two buttons each on the video codec, overlay and night vision tabs, and none on the audio
    // tab. ButtonsDoNothing therefore has to change tabs before it can click them.
    p.buttons = {"pushButton", "pushButton_2", "pushButton_osd_refresh", "pushButton_osd_save", "pushButton_nv_refresh",
                 "pushButton_nv_save"};
    // With these two the list has 17 entries: five for each of the three streams, which makes 15,
    // plus the picture rate and the audio codec. The count of combo boxes on the page must come to
    // the same number.
    p.combos.push_back("comboBox_vc_PictureRate");
    p.combos.push_back("comboBox_as_audioCodec");
    return p;
}

// A width fixed while the height is free: "fixed Wx-" becomes a minimum and a maximum row.
std::vector<Row> widthsExpanded(const std::vector<Row>& rows)
{
    // A deque, because push_back leaves its existing elements where they are. A vector would move
    // its strings when it grows, and the c_str() pointers already stored in rows could dangle. It
    // is static so that the texts outlive the call, and each call adds its own.
    static std::deque<std::string> texts;  // the rows point into it
    std::vector<Row> out;
    for (const Row& r : rows) {
        const std::string size = r.size;
        // "fixed 200x-" loses its first six characters and leaves "200x-", which gives "min 200x-"
        // and "max 200x-". A size with a height, such as "fixed 200x30", does not contain "x-" and
        // passes through unchanged.
        if (size.rfind("fixed ", 0) == 0 && size.find("x-") != std::string::npos) {
            const std::string w = size.substr(6);
            texts.push_back("min " + w);
            out.push_back({r.name, r.cls, r.parent, texts.back().c_str(), r.layout, r.text});
            texts.push_back("max " + w);
            // Only the name and the maximum are filled, since the row before already carries the
            // class, parent, layout and text. The blank class also keeps LanguageChange from
            // checking the same caption twice.
            out.push_back({r.name, "", "", texts.back().c_str(), "", ""});
        } else {
            out.push_back(r);
        }
    }
    return out;
}

// Builds the tables anew on each call, and expands the widths here so that the page functions can
// write the "fixed" shorthand. Tests should take their tables from here and not from the page
// functions.
std::vector<PageInfo> pages()
{
    std::vector<PageInfo> out = {networkPage(), ddnsPage(), audioPage()};
    for (PageInfo& p : out)
        p.form = widthsExpanded(p.form);
    return out;
}

// The page's own controls (not the parts a tab bar makes for itself).
std::vector<QWidget*> controls(QWidget* page)
{
    std::vector<QWidget*> out;
    // Qt shows, hides and enables a tab bar's scroll buttons according to the room its titles
    // need. They are abstract buttons too, so longer translated titles could change shownState
    // although the user's input had stayed the same.
    for (QWidget* w : page->findChildren<QWidget*>())
        if (qobject_cast<QTabBar*>(w->parentWidget()) == nullptr)
            out.push_back(w);
    return out;
}

// A group box's title or a tab page's title in its tab widget.
QString titleOf(QWidget* page, const char* name)
{
    // A missing object gives a marker text instead of a null access, so the caller's comparison
    // fails with a readable value and the test goes on.
    QWidget* w = page->findChild<QWidget*>(name);
    if (w == nullptr)
        return QStringLiteral("(missing)");
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    auto* tabs = page->findChild<QTabWidget*>("tabWidget");
    // A tab's title belongs to the tab widget and not to the page inside it, so it is found
    // through the index. indexOf gives -1 for a widget that is not a tab page, which ends in the
    // second marker.
    return tabs != nullptr && tabs->indexOf(w) >= 0 ? tabs->tabText(tabs->indexOf(w)) : QStringLiteral("(no title)");
}

// Everything the user can set or see change on a page, as one text.
std::string shownState(QWidget* page)
{
    std::vector<std::string> lines;
    for (QWidget* w : controls(page)) {
        std::string out;
        const std::string name = w->objectName().toStdString();
        // A password field reads "lineEdit_password=typed-lineEdit_password/2", an empty combo box
        // "name#0:-1", a chosen radio button on a visible tab "name+ev". Captions are left out, so
        // a state taken before a language change can be compared with one taken after it. Other
        // widgets add an empty line.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            out += name + "=" + e->text().toStdString() + "/" + std::to_string(int(e->echoMode())) + "\n";
        else if (auto* c = qobject_cast<QComboBox*>(w))
            out += name + "#" + std::to_string(c->count()) + ":" + std::to_string(c->currentIndex()) + "\n";
        else if (auto* s = qobject_cast<QSlider*>(w))
            out += name + "~" + std::to_string(s->value()) + "\n";
        else if (auto* t = qobject_cast<QTabWidget*>(w))
            out += name + "@" + std::to_string(t->currentIndex()) + "\n";
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            out += name + (b->isChecked() ? "+" : "-") + (b->isEnabled() ? "e" : "d") + (b->isVisible() ? "v" : "h") + "\n";
        lines.push_back(out);
    }
    // findChildren follows the order of the child lists, and Qt moves a widget within its parent's
    // list when it raises it. Sorting keeps that order out of the comparison.
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const std::string& l : lines)
        all += l;
    return all;
}

// Types into every line edit and makes a choice in every exclusive group (the first, or the last).
void fillIn(QWidget* page, const PageInfo& info, bool last)
{
    // clear() keeps a second call from adding to the first text. The text is sent as key events,
    // so it passes through the same input handling as real typing, and it contains the object's
    // name, so a value that ended up in the wrong field would show.
    for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
        e->clear();
        QTest::keyClicks(e, "typed-" + e->objectName());
    }
    // For a pair, last picks the second button, usually "Close"; for the night vision modes it
    // picks "Timing". click() works on a button of a hidden tab too, so no tab has to be changed
    // here.
    for (const auto& group : info.exclusive)
        field<QRadioButton>(*page, last ? group.back() : group.front())->click();
}

using FormPages = pagetest::PageTest;

// Every object of the form with its kind, parent, width, layout and text; the titles; the labels'
// alignment; the lists empty; nothing chosen, nothing typed; the DDNS password as dots; the audio
// and video page opens on "OSD"; every control visible and enabled.
TEST_F(FormPages, FormsAsTheTablesGiveThem)
{
    for (const PageInfo& info : pages()) {
        SCOPED_TRACE(info.name);
        std::unique_ptr<QWidget> page(info.make(nullptr));
        // check returns its findings as a list, so all differences of a page appear in one failure
        // message and not just the first.
        const QStringList diffs = formcheck::check(page.get(), info.form);
        EXPECT_TRUE(diffs.isEmpty()) << diffs.join("\n").toStdString();
        for (const auto& t : info.titles)
            EXPECT_EQ(titleOf(page.get(), t.first), t.second) << t.first;
        for (const char* l : info.rightAligned) {
            const Qt::Alignment a = field<QLabel>(*page, l)->alignment();
            EXPECT_TRUE((a & Qt::AlignRight) && (a & Qt::AlignVCenter)) << l;
        }
        for (const char* c : info.combos)
            EXPECT_EQ(field<QComboBox>(*page, c)->count(), 0) << c;
        // The loop above looks only at the names in the table. Comparing the counts closes the
        // other direction: a combo box that the table does not know fails here.
        EXPECT_EQ(int(page->findChildren<QComboBox*>().size()), int(info.combos.size()));
        for (QRadioButton* r : page->findChildren<QRadioButton*>())
            EXPECT_FALSE(r->isChecked()) << r->objectName().toStdString();
        for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
            // The dynamic DNS page has the one field that must show dots; for every other line
            // edit anything but plain echo is a failure.
            EXPECT_EQ(e->echoMode(), e->objectName() == "lineEdit_password" ? QLineEdit::Password : QLineEdit::Normal)
                << e->objectName().toStdString();
            // 32767 is the default of QLineEdit, so this checks that the page sets no length limit
            // of its own.
            EXPECT_EQ(e->maxLength(), 32767) << e->objectName().toStdString();
        }
        for (QPushButton* b : page->findChildren<QPushButton*>())
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_EQ(int(page->findChildren<QPushButton*>().size()), int(info.buttons.size()));
        if (auto* tabs = page->findChild<QTabWidget*>("tabWidget")) {
            EXPECT_EQ(tabs->count(), 4);
            // fillIn and the tab changes in the other tests do not keep this start tab by
            // themselves; ButtonsDoNothing returns to it by its index before comparing states.
            EXPECT_EQ(tabs->currentWidget()->objectName(), "tab_OSD");
        }
        page->show();
        for (QWidget* w : controls(page.get())) {
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
                EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
            }
        }
    }
}

// Each pair or group is one choice of its own: a choice in one leaves every other as it was.
TEST_F(FormPages, ExclusiveChoicesIndependent)
{
    for (const PageInfo& info : pages()) {
        SCOPED_TRACE(info.name);
        std::unique_ptr<QWidget> page(info.make(nullptr));
        page->show();
        // Gives every group a known start, its first button. Without this a group not yet reached
        // would have nothing chosen, and the expectation that it still stands on index 0 would
        // fail.
        for (const auto& group : info.exclusive)
            field<QRadioButton>(*page, group.front())->click();
        for (size_t g = 0; g < info.exclusive.size(); ++g) {
            // The picks run from first to last, so a finished group rests on its last button. The
            // check of the other groups below depends on this order.
            for (size_t pick = 0; pick < info.exclusive[g].size(); ++pick) {
                field<QRadioButton>(*page, info.exclusive[g][pick])->click();
                for (size_t i = 0; i < info.exclusive[g].size(); ++i)
                    EXPECT_EQ(field<QRadioButton>(*page, info.exclusive[g][i])->isChecked(), i == pick)
                        << info.exclusive[g][i];
                for (size_t o = 0; o < info.exclusive.size(); ++o) {
                    if (o == g)
                        continue;
                    // On the network page with g = 1, group 0 has been through its loop and rests
                    // on index 1, while groups 2 and 3 still stand on index 0. A finished group of
                    // three would rest on index 2.
                    const size_t kept = o < g ? info.exclusive[o].size() - 1 : 0;  // earlier groups end on their last
                    for (size_t i = 0; i < info.exclusive[o].size(); ++i)
                        EXPECT_EQ(field<QRadioButton>(*page, info.exclusive[o][i])->isChecked(), i == kept)
                            << info.exclusive[o][i] << " after " << info.exclusive[g][pick];
                }
            }
        }
    }
}

// "Refresh" and "Save" do nothing: the user's input stays, no tip, nothing sent (the camera is a
// connected one that the device layer does not know: any request would be refused with a tip).
// A null camera works the same.
TEST_F(FormPages, ButtonsDoNothing)
{
    // Declared outside the loops, so the camera outlives every page that is built with it.
    pagetest::PageCamera cam(camtest::p2pDevice(pagetest::kDid));
    cam.force(CAMERA_CONNECT_OK);
    // Both entries are cast because a braced list needs one common type, which cannot be deduced
    // from a PageCamera pointer and nullptr.
    for (ZQ_Camera* camera : {static_cast<ZQ_Camera*>(&cam), static_cast<ZQ_Camera*>(nullptr)}) {
        for (const PageInfo& info : pages()) {
            SCOPED_TRACE(std::string(info.name) + (camera != nullptr ? " with a camera" : " without one"));
            std::unique_ptr<QWidget> page(info.make(camera));
            page->show();
            fillIn(page.get(), info, true);
            const std::string before = shownState(page.get());
            for (const char* b : info.buttons) {
                QPushButton* button = field<QPushButton>(*page, b);
                // A mouse click needs its button on screen, so the loop climbs from the button
                // through its parents until one is a page of the tab widget, and brings that page
                // to the front. For pushButton_osd_save it ends at tab_OSD.
                if (auto* tabs = page->findChild<QTabWidget*>("tabWidget"))
                    for (QWidget* p = button; p != nullptr; p = p->parentWidget())
                        if (tabs->indexOf(p) >= 0)
                            tabs->setCurrentWidget(p);
                QTest::mouseClick(button, Qt::LeftButton);
            }
            // Index 2 is the overlay tab on which the page opened and on which the state was
            // recorded. shownState contains the current tab and the visibility of each button, so
            // without going back the comparison would fail for that reason alone.
            if (auto* tabs = page->findChild<QTabWidget*>("tabWidget"))
                tabs->setCurrentIndex(2);
            // Placed between the clicks and the checks so that an effect that arrives late, such
            // as a delayed tip, is still seen.
            step(5000);
            EXPECT_EQ(shownState(page.get()), before);
            EXPECT_TRUE(ui.tipTexts().empty());
        }
    }
}

// The frame's slots that the pages keep: the tip goes to the tip dialog; the network page's message
// slot takes a message of its own camera and changes nothing.
TEST_F(FormPages, SlotsOfTheFrame)
{
    pagetest::PageCamera cam(camtest::p2pDevice(pagetest::kDid));
    for (const PageInfo& info : pages()) {
        SCOPED_TRACE(info.name);
        std::unique_ptr<QWidget> page(info.make(&cam));
        // The tip list belongs to the fixture and is shared by all pages of the loop. Without
        // clearing it the second page would find two tips and fail against the list of one.
        ui.ui.tips.clear();
        // Called by name through the meta-object, which works whatever the slot's access level is,
        // and returns false if the page has no such slot.
        ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "slot_showTip", Q_ARG(QString, QStringLiteral("a tip"))));
        EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"a tip"});
        // indexOfSlot needs the exact normalised signature, without spaces or parameter names, and
        // gives -1 when there is none. The next line then demands the slot on the network page and
        // its absence on the two others.
        const bool hasSlot = page->metaObject()->indexOfSlot(
                                 "slot_recevieMsgCallBack(QString,int,const char*,int,void*)") >= 0;
        EXPECT_EQ(hasSlot, std::string(info.name) == "network");
        if (hasSlot) {
            const std::string before = shownState(page.get());
            const char msg[4] = {0, 1, 2, 3};
            // A direct call finishes before invokeMethod returns, while the local array msg is
            // still alive; the slot gets a bare pointer to it. The length 4 is the array's size
            // and must change with it.
            ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "slot_recevieMsgCallBack", Qt::DirectConnection,
                                                  Q_ARG(QString, pagetest::kDid), Q_ARG(int, VXP2P_MSG_GET_DEVICE_VERSION_RESP),
                                                  Q_ARG(const char*, msg), Q_ARG(int, 4), Q_ARG(void*, &cam)));
            step(1000);
            EXPECT_EQ(shownState(page.get()), before);
        }
    }
}

// The shared pseudo-translation re-titles labels, groups, buttons and tabs; typed text, choices,
// the current tab and the password's dots stay; English comes back.
TEST_F(FormPages, LanguageChange)
{
    QString why;
    // The translation has to be in place before setLanguage(3) can load it. On failure the reason
    // is printed and the test ends, as the comparisons below would then mean nothing.
    ASSERT_TRUE(pseudotr::install(3, &why)) << why.toStdString();
    for (const PageInfo& info : pages()) {
        SCOPED_TRACE(info.name);
        std::unique_ptr<QWidget> page(info.make(nullptr));
        fillIn(page.get(), info, false);
        // A tab other than the one the page opens on, so a page that went back to its start tab
        // while changing the language would be noticed.
        if (auto* tabs = page->findChild<QTabWidget*>("tabWidget"))
            tabs->setCurrentIndex(3);
        const std::string before = shownState(page.get());
        ZQ_AppManager::Instance()->setLanguage(3);
        QLabel* first = nullptr;
        // The first label in the table serves as the signal that the new texts have arrived. It
        // must therefore have a caption of its own: a row marked "(empty)" in first place would
        // give nothing to wait for.
        for (const Row& r : info.form)
            if (first == nullptr && std::string(r.cls) == "QLabel")
                first = field<QLabel>(*page, r.name);
        ASSERT_NE(first, nullptr);
        const QString english = first->text();
        // The text is polled and not read at once, so the test also holds when the re-titling
        // comes through the event loop.
        ASSERT_TRUE(widgettest::waitFor([&] { return first->text() == pseudotr::of(english); }));
        for (const Row& r : info.form) {
            const std::string cls = r.cls;
            const bool titled = cls == "QLabel" || cls == "QPushButton" || cls == "QRadioButton" || cls == "QCheckBox";
            if (titled && std::string(r.text) != "(empty)" && std::string(r.text) != "") {
                // The caption is read as the "text" property, which labels and all the button
                // kinds share, so one line serves the four classes. Group boxes and tabs have no
                // such property and follow in the loop over the titles.
                EXPECT_EQ(page->findChild<QObject*>(r.name)->property("text").toString(), pseudotr::of(r.text)) << r.name;
            }
        }
        for (const auto& t : info.titles)
            EXPECT_EQ(titleOf(page.get(), t.first), pseudotr::of(t.second)) << t.first;
        EXPECT_EQ(shownState(page.get()), before);
        // Language 1 brings the English texts back. The application manager is shared, so leaving
        // language 3 set would give the next page a translated text as its supposed English one.
        ZQ_AppManager::Instance()->setLanguage(1);
        ASSERT_TRUE(widgettest::waitFor([&] { return first->text() == english; }));
        for (const auto& t : info.titles)
            EXPECT_EQ(titleOf(page.get(), t.first), t.second) << t.first;
        EXPECT_EQ(shownState(page.get()), before);
        // retranslateTheUI does the same work as a slot.
        ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "retranslateTheUI"));
        EXPECT_EQ(shownState(page.get()), before);
    }
}

// The style file of each page is appended to its style sheet; the pages as the user would see them.
TEST_F(FormPages, StyleAndScreenshots)
{
    for (const PageInfo& info : pages()) {
        SCOPED_TRACE(info.name);
        std::unique_ptr<QWidget> page(info.make(nullptr));
        // The variant is looked up by the page's class name, so a renamed page class needs its
        // entry renamed with it. The ASSERT guards the use of styleFile just below.
        const ZQ_SettingsFrame::Variant* v = ZQ_SettingsFrame::variant(page->metaObject()->className());
        ASSERT_NE(v, nullptr);
        QString sheet;
        ASSERT_TRUE(ZQ_Utils::ComposeStyleSheet(ZQ_AppManager::getStyleDir() + "/" + v->styleFile, QString(), true,
                                                true, &sheet))
            << v->styleFile;
        // Two empty sheets would also be equal, so this keeps the next comparison from passing
        // when no style was loaded at all.
        EXPECT_FALSE(sheet.isEmpty());
        EXPECT_EQ(page->styleSheet(), sheet);
        page->show();
        QCoreApplication::processEvents();
        if (auto* tabs = page->findChild<QTabWidget*>("tabWidget")) {
            // Each tab is brought to the front for a picture of its own, named after the page and
            // the tab's object, as in "audio_tab_OSD". Events are processed first so that the new
            // tab is laid out before the shot.
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                EXPECT_TRUE(widgettest::saveShot(page.get(), QString("%1_%2").arg(info.name).arg(tabs->widget(i)->objectName())));
            }
        } else {
            EXPECT_TRUE(widgettest::saveShot(page.get(), QString::fromLatin1(info.name)));
        }
    }
}

// ---- With a camera connected to camsim ---------------------------------------------------------

class FormPagesCamsim : public settingstest::SettingsFixture {
protected:
    // Started once for the suite and not per test, with the same network number that the static
    // initialiser used for the namespace.
    static void SetUpTestSuite() { startSuite(gInNamespace, kNet); }
    static void TearDownTestSuite() { stopSuite(); }
};

// Building the pages sends nothing and connects nothing to the camera's messages; the camera's
// answers to a request of its own change nothing on them.
TEST_F(FormPagesCamsim, NothingSentNothingConnected)
{
    struct Case {
        Path path;
        // Its length counts as well: the test later expects exactly as many logged requests as
        // there are lines here.
        std::vector<const char*> proof;  // what camsim logs for the version request that follows
    };
    // The same version request shows up as one logged line on the P2P path and as three on the
    // address path.
    const Case cases[] = {{Path::P2PSeries5, {"get_devinfo.cgi"}},
                          {Path::Address, {"cmd=getdeviceinfo", "cmd=gethttpport", "cmd=getdevstatus"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(settingstest::info(c.path).name);
        ASSERT_TRUE(useCamera(c.path, settingstest::fixtureSettings(c.path)));
        // The camera's own reads after connecting come first: the log is quiet for a second.
        ASSERT_TRUE(waitServing(
            [&] {
                // Takes the present count and waits up to a second for it to change; a wait that
                // runs out means quiet. If a request does come in, the predicate is false and the
                // outer wait tries again from the new count, for 20 seconds at most.
                const size_t n = requests().size();
                return !waitServing([&] { return requests().size() != n; }, 1000);
            },
            20000))
            << requestText();
        // Must follow the quiet second: the requests counted below start at this mark, and late
        // reads of the camera itself would otherwise be taken for something the pages had sent.
        markLog();
        std::vector<std::unique_ptr<QWidget>> built;
        std::vector<std::string> before;
        for (const PageInfo& info : pages()) {
            // All three pages stay alive in the vector until the answer has come, so each would
            // have the chance to react to it. before has the same order, and the final loop pairs
            // the two by index.
            built.emplace_back(info.make(camera()));
            built.back()->show();
            fillIn(built.back().get(), info, true);
            before.push_back(shownState(built.back().get()));
        }
        // Gives anything the pages might have sent time to reach the log before the camera makes
        // its own request; the count at the end would then be too high.
        step(2000);
        for (const auto& page : built) {
            // findChildren returns descendants without the page itself, so the page is added by
            // hand; otherwise a connection straight to it would go unnoticed.
            QList<QObject*> receivers = page->findChildren<QObject*>();
            receivers << page.get();
            // disconnect returns true only if there was a connection to remove, so false is the
            // proof that this object was not listening to the signal.
            for (QObject* r : receivers)
                EXPECT_FALSE(QObject::disconnect(camera(), &ZQ_Camera::sig_recevieMsgCallBack, r, nullptr))
                    << r->objectName().toStdString();
        }
        // A request of the camera's own: its answer arrives, and its lines are the only ones camsim logged.
        const size_t versions = m_rx->msgs(VXP2P_MSG_GET_DEVICE_VERSION_RESP).size();
        ASSERT_EQ(camera()->startAction(ACTION_GET_VERSION, nullptr), 1);
        ASSERT_TRUE(waitServing([&] { return m_rx->msgs(VXP2P_MSG_GET_DEVICE_VERSION_RESP).size() > versions; }, 15000));
        for (const char* line : c.proof)
            ASSERT_TRUE(waitLog(line)) << requestText();
        // The lines of proof are there by now; this pause lets a surplus request show up too
        // before the exact count is taken.
        step(1000);
        // Total and single counts work together: on the address path three requests in all and
        // each of the three lines once leave no room for a request from a page.
        EXPECT_EQ(requests().size(), c.proof.size()) << requestText();
        for (const char* line : c.proof)
            EXPECT_EQ(countLines(line), 1u) << line;
        for (size_t i = 0; i < built.size(); ++i)
            EXPECT_EQ(shownState(built[i].get()), before[i]);
        EXPECT_TRUE(ui.tipTexts().empty());
    }
}

}  // namespace
