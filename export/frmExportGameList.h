#pragma once
// The export window: which games, which format, which columns in which order, sorted by what.

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmExportGameList final : public QDialog {
    Q_OBJECT
public:
    explicit frmExportGameList(QWidget* owner = nullptr);

    void cmdExport_Click();
    void cmdClose_Click();
    // Refills the folder and group drop-downs (as when they get the focus).
    void cboGameFolders_Refill();
    void cboGroups_Refill();
    // Picking a column that another drop-down shows swaps the two.
    void cboWriteOrder_Click(int Index);

    QRadioButton* optExportMethod(int index) const { return m_method.at(index); }
    QRadioButton* optFileFormat(int index) const { return m_format.at(index); }
    QComboBox* cboGameFolders() const { return m_folders; }
    QComboBox* cboGroups() const { return m_groups; }
    QComboBox* cboFilePatterns() const { return m_patterns; }
    QComboBox* cboWriteOrder(int index) const { return m_order.at(index); }
    QCheckBox* chkWriteOrder(int index) const { return m_include.at(index); }
    QCheckBox* chkHistoryColumn(int index) const { return m_history.at(index); }
    QComboBox* cboSortMethods() const { return m_sort; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadPrefs();
    void savePrefs();

    std::array<QRadioButton*, 4> m_method{};
    std::array<QRadioButton*, 4> m_format{};
    std::array<QComboBox*, 6> m_order{};
    std::array<QCheckBox*, 6> m_include{};
    std::array<QCheckBox*, 3> m_history{}; // the play-history columns, after the six
    std::array<QString, 6> m_shown; // what each write-order drop-down showed before a pick
    QComboBox* m_folders = nullptr;
    QComboBox* m_groups = nullptr;
    QComboBox* m_patterns = nullptr;
    QComboBox* m_sort = nullptr;
};
