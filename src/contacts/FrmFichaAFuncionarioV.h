#pragma once

#include "shell/SaidaRelatorio.h"

#include <QString>
#include <QStringList>

class PaginaDeRelatorio;
namespace ui {
class Label;
}

// A customer's follow-up sheet over a period: each contact's day and kind,
// and under it what was said, wrapped into indented lines; printed with a
// header on every page. From here a new contact is recorded, the agenda
// entry the sheet was opened for is settled, and the contacts still due are
// looked at.
class FrmFichaAFuncionarioV : public SaidaRelatorio {
    Q_OBJECT
    Q_PROPERTY(QString Funcionario MEMBER Funcionario)
    Q_PROPERTY(QString DataInicial MEMBER DataInicial)
    Q_PROPERTY(QString DataFinal MEMBER DataFinal)
public:
    explicit FrmFichaAFuncionarioV(QWidget* parent = nullptr);
    ~FrmFichaAFuncionarioV() override;

    // The customer's code and the period, "dd/mm/yyyy", set by the opener.
    QString Funcionario;
    QString DataInicial;
    QString DataFinal;
    // The customer's name as the choosing window shows it; none when the
    // sheet was opened from the agenda.
    QString NomeDoCliente;

    ui::ListBox* LstLanc;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label6;
    ui::Label* LblCliente;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* cmdVoltar;
    ui::CommandButton* CmdLancFicha;
    ui::CommandButton* CmdBaixa;
    ui::CommandButton* CmdVerificaAgendamento;

    Q_SLOT void CmdBaixa_Click();
    Q_SLOT void CmdLancFicha_Click();
    Q_SLOT void CmdVerificaAgendamento_Click();

    // A text as lines of at most `largura` characters, each after `recuo`
    // blanks: broken at the last blank that fits, at line breaks (which
    // belong to no line), and a run without a blank cut at the width.
    static QStringList IncluiTexto(const QString& texto, int recuo, int largura);

    void imprimeRelatorio(print::Printer& impressora) override;

protected:
    void Form_Load() override;
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void ImprimeCabecalho(PaginaDeRelatorio& pagina);
    void MostraFicha();
    void mostraFim();
};
