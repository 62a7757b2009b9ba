#pragma once

#include "core/SoPorNome.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QRect>
#include <QString>
#include <memory>

class CaixaDoDia;
class QResizeEvent;
class QTemporaryFile;
class QTextStream;

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class Timer;
}  // namespace ui
namespace web {
class Browser;
}

// A window that shows a page the program writes itself, in its browser,
// and prints it from there. The page lives in a file of this window's own in
// the user's temporary folder (the program folder may be read-only and is
// shared by the desks); the file goes when the window closes. A window of one
// day has a date box above the page: a new day confirmed there builds the
// page again. A page that cannot be built is reported and the page shown
// before stays.
class JanelaDePagina : public ui::Form {
    Q_OBJECT
public:
    struct Config {
        SoPorNome porNome{};
        QString nome;
        QString titulo;
        int largura = 11145;
        int altura = 7635;
        // The label of the day's date box; none: the window has no date box.
        QString rotuloData;
        // Places in twips of the label, the date box and the top of the browser.
        QRect lugarRotulo;
        QRect lugarData;
        int topoNavegador = 60;
        int alturaBotao = 855;
        // F2 in the date box opens the calendar; otherwise it only takes a
        // day picked in the calendar before.
        bool f2AbreCalendario = true;
        // The database is opened again as the window loads.
        bool abreBanco = false;
        QString falhaArquivo;
        QString falhaGravacao;
        QString falhaImpressao;
    };

    ~JanelaDePagina() override;

    ui::Label* LblData = nullptr;
    ui::MaskEdBox* TxtData = nullptr;
    web::Browser* WebBrowser1;
    ui::CommandButton* CmdImpressora;
    ui::CommandButton* CmdFechar;
    ui::Timer* TmrSair;

    // The day of the page shown (windows with a date box).
    QDate DataExibida;
    // The file of the page.
    QString ArquivoTemporario() const;

    // Writes the page and shows it: of the day in the date box, when the
    // window has one. A failure is reported and the page shown before stays.
    bool MontaPagina();

    Q_SLOT void CmdImpressora_Click();
    Q_SLOT void CmdFechar_Click();
    Q_SLOT void TmrSair_Timer();

protected:
    explicit JanelaDePagina(Config config, QWidget* parent = nullptr);

    // The page itself, written to the stream (may throw db::Error); `dia` is
    // the day of the date box, invalid when the window has none.
    virtual void escrevePagina(QTextStream& saida, const QDate& dia) = 0;

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void criaControles();
    void Form_Resize();
    bool gravaPagina(const QDate& dia);
    void mostraPagina();
    void avisa(const QString& texto);

    Config config_;
    CaixaDoDia* dia_ = nullptr;
    std::unique_ptr<QTemporaryFile> pagina_;
};
