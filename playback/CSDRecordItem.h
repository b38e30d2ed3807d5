#pragma once
// One row of the SD-card recording table: the recording's file name (what follows the last "/")
// and its size in MB, both shown as plain text. It keeps its own copy of the 200-byte entry it was
// built from. Its check box and download page exist in the form but stay hidden.
// User-interface thread only.
#include <QWidget>

#include <memory>

#include "devicesdk/records/MsgRecords.h"

namespace Ui {
class CSDRecordItem;
}

class CSDRecordItem : public QWidget {
    Q_OBJECT
public:
    // entry may be null (the row then shows an empty entry).
    CSDRecordItem(REC_FILE_INFO* entry, int index, int value, QWidget* parent = nullptr);
    ~CSDRecordItem() override;

    Q_INVOKABLE bool isChecked() const { return m_bChecked; }
    Q_INVOKABLE void showDownButton(bool bShow);

    int index() const { return m_nIndex; }
    const REC_FILE_INFO& entry() const { return m_stEntry; }

    void initData();
    void connectSlots();
    void setWidgetStyle();
    void clearResources();

    // A text field of an entry: its bytes up to the first zero, never past the field.
    static QString fieldText(const char* field, int size);

signals:
    void sig_mouseLClicked(REC_FILE_INFO* record, void* pUser);
    void sig_mouseLDoubleClicked(REC_FILE_INFO* record, void* pUser);
    void sig_mouseRClicked(REC_FILE_INFO* record, void* pUser);
    void sig_mouseRDoubleClicked(REC_FILE_INFO* record, void* pUser);

public slots:
    void slot_btnDownClicked();
    void slot_showButtonType(int type);
    void slot_checkBoxChecked(bool bchecked);

private:
    void initUI();

    int m_nIndex = 0;
    int m_nValue = 0;  // kept, not read
    std::unique_ptr<Ui::CSDRecordItem> ui;
    REC_FILE_INFO m_stEntry{};
    bool m_bChecked = false;
};
