#pragma once
// The configuration dialog: directories, customer number, mail transport, tracer
// connection and screen calibration, bound to the settings through TKonfiguration.

#include "workflow/konfiguration.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class TNoticesAndQuestions;

namespace Ui {
class TFormKonfig;
}

class TFormKonfig : public QDialog
{
    Q_OBJECT
public:
    // Loads every value from the settings; raises what TKonfiguration::LoadData raises.
    explicit TFormKonfig(TNoticesAndQuestions &aNotices, QWidget *aParent = nullptr);
    ~TFormKonfig() override;

public slots:
    // Saves every value; a value that cannot be written is reported and the dialog
    // stays open, so nothing typed is lost.
    void accept() override;

private:
    void ShowData();
    void TakeData();
    void ShowMailPanel();
    void ShowTracerChoice();
    void ChooseFolder(QLineEdit *aEdit);
    void Vermessen();

    std::unique_ptr<Ui::TFormKonfig> fUi;
    TNoticesAndQuestions &fNotices;
    TKonfiguration fKonfiguration;
};

// Opens the dialog modally and saves on OK; true when OK was chosen. Settings that
// cannot be read are reported and the dialog does not open.
bool ShowKonfiguration(TNoticesAndQuestions &aNotices, QWidget *aParent = nullptr);
