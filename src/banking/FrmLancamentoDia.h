#pragma once

#include "platform/ui/Form.h"

#include <QDate>
#include <QString>
#include <memory>

class CaixaDoDia;
class QResizeEvent;
class QTemporaryFile;

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class Timer;
}  // namespace ui
namespace web {
class Browser;
}

// The daily financial statement: the page of one day, shown in the window's
// browser and printed from it. The window opens on today; a new day typed in
// the date box and confirmed builds the page again. The page lives in a file
// of this window's own, which goes when the window closes.
class FrmLancamentoDia : public ui::Form {
    Q_OBJECT
public:
    explicit FrmLancamentoDia(QWidget* parent = nullptr);
    ~FrmLancamentoDia() override;

    ui::Label* LblData;
    ui::MaskEdBox* TxtData;
    web::Browser* WebBrowser1;
    ui::CommandButton* CmdImpressora;
    ui::CommandButton* CmdFechar;
    ui::Timer* TmrSair;

    // The day of the page shown.
    QDate DataExibida;
    // The file of the page.
    QString ArquivoTemporario() const;

    // Writes the page of the day in the date box and shows it. A failure is
    // reported and the page shown before stays, with its day.
    bool MontaLancamentoDia();

    void CmdImpressora_Click();
    void CmdFechar_Click();
    void TmrSair_Timer();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    // Only F2 in the date box does anything here: it opens the calendar.
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void criaControles();
    void Form_Resize();

    CaixaDoDia* dia_;
    std::unique_ptr<QTemporaryFile> pagina_;
};
