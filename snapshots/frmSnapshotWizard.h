/*
 * Puts a dialog on top of the wizard. It overrides the hooks the base class calls:
 * windowLoaded(true) from ensureLoaded, windowLoaded(false) from closeWindow, and listChanged
 * whenever the new pictures change. It also exposes the dialog's list, preview, Use button and
 * status label. m_dialog is a QPointer, so it reads null once the dialog has been destroyed.
 */
#pragma once
// The snapshot wizard's window: the new pictures, a preview, and "Use Snapshot".

#include "snapshots/modSnapshotWizard.h"

#include <QDialog>
#include <QPointer>

class QDialog;
class QLabel;
class QListWidget;
class QPushButton;

class frmSnapshotWizard final : public SnapshotWizard {
public:
    frmSnapshotWizard();
    ~frmSnapshotWizard() override;

    void showModal() override;
    void hideWindow() override;

    void lstNewImages_Click();
    void cmdUse_Click();
    void cmdClose_Click();

    QDialog* window() const { return m_dialog; }
    QListWidget* lstNewImages() const { return m_list; }
    QLabel* imgPreview() const { return m_preview; }
    QPushButton* cmdUse() const { return m_use; }
    QLabel* lblStatus() const { return m_statusLine; }

protected:
    void windowLoaded(bool loaded) override;
    void listChanged() override;

private:
    QPointer<QDialog> m_dialog;
    QListWidget* m_list = nullptr;
    QLabel* m_preview = nullptr;
    QPushButton* m_use = nullptr;
    QLabel* m_statusLine = nullptr;
};
