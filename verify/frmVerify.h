#pragma once
// Options > "Verify with DAT Files...": the DAT files chosen (kept in the settings file), the
// verification with its progress (games done, MB/s, time left, Cancel), and the report: counts
// per verdict, the games not in the DATs, the DAT games missing, savable as CSV.

#include "verify/modVerify.h"

#include <QDialog>


#include <functional>

class QLabel;
class QMenu;
class QListWidget;
class QPushButton;
class QTabWidget;

// Options > "Verify with DAT Files...", "Use DAT Names as Captions" and "Rename Files to Their
// DAT Names...", added to the menu; Changed runs after anything the list shows has changed.
void Verify_AddMenuEntries(QMenu* Menu, QWidget* Owner, const std::function<void()>& Changed);

class frmVerify final : public QDialog {
    Q_OBJECT
public:
    explicit frmVerify(QWidget* owner = nullptr);
    ~frmVerify() override;

    void cmdAdd_Click();
    void cmdRemove_Click();
    // Runs the verification as long work (its window's Cancel stops it); returns when it ended.
    void cmdVerify_Click();
    void cmdSaveCsv_Click();
    bool running() const { return m_running; }
    const VerifyReport& report() const { return m_report; }

    QListWidget* lstDatFiles() const { return m_dats; }
    QPushButton* cmdVerify() const { return m_verify; }
    QPushButton* cmdSaveCsv() const { return m_saveCsv; }
    QLabel* lblProgress() const { return m_progressText; }
    QLabel* lblCounts() const { return m_counts; }
    QListWidget* lstNotInDat() const { return m_notInDat; }
    QListWidget* lstMissing() const { return m_missing; }

signals:
    // A verification ended (its verdicts are remembered by then): the list shows its marks.
    void verified();

private:
    void finished(const VerifyReport& Report, const QStringList& Problems, int Games);
    void showReport();
    void saveDatFiles();
    QListWidget* m_dats = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_verify = nullptr;
    QPushButton* m_saveCsv = nullptr;
    QLabel* m_progressText = nullptr;
    QLabel* m_counts = nullptr;
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_notInDat = nullptr;
    QListWidget* m_badOrUnreadable = nullptr;
    QListWidget* m_missing = nullptr;
    bool m_running = false;
    VerifyReport m_report;
};
