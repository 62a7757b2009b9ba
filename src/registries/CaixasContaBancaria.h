#pragma once

#include "core/Resposta.h"
#include "core/SoPorNome.h"
#include "platform/db/Recordset.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"

#include <QString>

#include <QVariantList>

#include <functional>
#include <initializer_list>

class QWidget;
class RegistroBase;
struct Session;

namespace ui {
class CommandButton;
class Form;
class Label;
class TextBox;
}  // namespace ui

// The bank, agency and account boxes that name a bank account, as every
// window that keeps one has them: the bank code with its three digits, the
// agency under its bank and the account under both, each sought in its
// table with its description shown beside it, chosen in its lookup or
// registered on the spot.
//
// A window either keeps the focus moves itself (each step says how it ended,
// and the window goes on from there) or hands the bank and agency boxes over
// with `conduz`: Enter, leaving, clicks and the lookup buttons are then
// answered here, and emptying a box empties the boxes after it. A report
// window, which registers nothing, hands the three boxes over with
// `conduzRelatorio`: a code not stored is refused with its message. A code
// that could not be sought while another desk holds the file is never taken
// for one not stored: the user is told the file is busy and the code stays.
class CaixasContaBancaria : public ChecadaNaEscrita {
public:
    struct Caixas {
        SoPorNome porNome{};
        ui::TextBox* banco = nullptr;
        ui::Label* descBanco = nullptr;
        ui::TextBox* agencia = nullptr;
        ui::Label* descAgencia = nullptr;
        ui::TextBox* conta = nullptr;
        ui::Label* descConta = nullptr;  // none where the holder is not shown beside the number
    };

    // Where the windows that keep an account differ.
    struct Configuracao {
        SoPorNome porNome{};
        QString campoDoBanco = QStringLiteral("Abreviacao");  // the bank's field its label shows
        QString atencao = QStringLiteral("Atenção!!!");        // how the questions and refusals open
        // The account is one of the registered accounts, sought in their
        // table; false where it is only typed in.
        bool contaCadastrada = true;
        // A write of the window checks the three boxes itself, with its
        // other code boxes (ExigeCadastradosEm), and refuses a bank, agency
        // or account not stored with what Enter in its box asks, without the
        // offer to register: the windows that post to the account, whose
        // boxes drop such a code without a word when left.
        bool checadasNaEscrita = false;
    };

    // What the boxes answer themselves once `conduz` hands them over.
    struct Conducao {
        SoPorNome porNome{};
        ui::CommandButton* pesquisaBanco = nullptr;  // the lookup buttons beside the codes
        ui::CommandButton* pesquisaAgencia = nullptr;
        ui::TextBox* guarda = nullptr;       // the box the lookup buttons ask for first; none: no such box
        ui::TextBox* correntista = nullptr;  // a holder typed in, emptied with the account

        // With its lookup button the registered account is answered here as
        // well: Enter seeks it, offers to register one that is not stored and
        // opens the lookup in the empty box; leaving never keeps an unknown one.
        ui::CommandButton* pesquisaConta = nullptr;
        // Leaving a box with a code not stored says so; false where the
        // window only empties the box, without a word.
        bool saidaAvisa = true;
        // Enter in the empty bank box whose lookup gives nothing goes on to
        // the window's commands (registries); false: the bank box keeps the focus.
        bool bancoVazioVaiAosComandos = true;
        // Where the window goes on from: a bank or agency found (on top of
        // the focus moving down the chain), an account found (the focus is
        // the window's), and the boxes starting over, when the bank or agency
        // is emptied or the account lookup opens (what the window keeps
        // below the account goes).
        std::function<void()> bancoMostrado;
        std::function<void()> agenciaMostrada;
        std::function<void()> contaMostrada;
        std::function<void()> recomeca;

        // The windows that post to the account: the three lookup buttons,
        // codes not stored emptied without a word, the bank box kept after
        // an empty lookup.
        static Conducao deLancamento(ui::CommandButton* banco, ui::CommandButton* agencia, ui::CommandButton* conta) {
            Conducao c;
            c.pesquisaBanco = banco;
            c.pesquisaAgencia = agencia;
            c.pesquisaConta = conta;
            c.saidaAvisa = false;
            c.bancoVazioVaiAosComandos = false;
            return c;
        }
    };

    // How a step ended.
    enum class Resultado {
        Mostrada,       // a stored entry: its description is on screen
        NaoEncontrada,  // a code in the box that is not stored
        SemResposta,    // a code in the box that could not be sought (the user was told): it stays
        Recusada,       // the user would not register it: the box was emptied
        Vazia,          // nothing was chosen or registered: the box is empty
    };

    // A registry's rows of the account it keeps: the bank and its name, the
    // agency and its name, each with its lookup, the account and its holder.
    // The bank waits for `portao`, the holder for `portaoDoCorrentista`;
    // Enter in the bank, the agency and the holder is their own.
    struct Linhas {
        SoPorNome porNome{};
        ui::TextBox* banco;
        ui::Label* descBanco;
        ui::CommandButton* pesquisaBanco;
        ui::TextBox* agencia;
        ui::Label* descAgencia;
        ui::CommandButton* pesquisaAgencia;
        ui::TextBox* conta;
        ui::TextBox* correntista;
        QWidget* portao = nullptr;
        QWidget* portaoDoCorrentista = nullptr;
        bool descricaoSoComCodigo = true;  // a name shown only with its code stored; false: as stored
    };
    static ColunasDoRegistro colunas(const Linhas& linhas);

    CaixasContaBancaria(RegistroBase& janela, Caixas caixas);
    CaixasContaBancaria(RegistroBase& janela, Caixas caixas, Configuracao configuracao);
    // A report window's boxes: the codes are only sought, never registered.
    CaixasContaBancaria(ui::Form& janela, Caixas caixas);

    // What a report window's boxes answer once `conduzRelatorio` hands them over.
    struct Relatorio {
        SoPorNome porNome{};
        ui::CommandButton* pesquisaBanco = nullptr;
        ui::CommandButton* pesquisaAgencia = nullptr;
        ui::CommandButton* pesquisaConta = nullptr;
        QWidget* aposConta = nullptr;            // where an account found sends the focus
        std::function<void()> recomecaPeriodo;  // entering a box or pressing its button starts the period over
        // The agency button first asks whether the bank has any agency,
        // empties the agency code before its lookup, takes the code back as
        // the lookup hands it, and leaves a code not found for the user in
        // the agency box.
        bool agenciaConfereBanco = false;
        // The account button's lookup closed without a choice puts the focus in the account box.
        bool contaSemEscolhaFoca = false;
        // Every lookup of the agency or the account first asks whether the
        // bank has any agency, or the agency any account; without one the
        // box before is emptied for another choice.
        bool pesquisaConfere = false;
        // Where an account confirmed by Enter sends the focus, when not to `aposConta`.
        std::function<QWidget*()> aposContaDigitada;
    };
    void conduzRelatorio(Relatorio relatorio);
    // Whether the bank in the box has any agency; the agency any account.
    Resposta VerificaAgencia();
    Resposta VerificaConta();

    // The tables the boxes seek in; false when one could not be opened.
    bool abreTabelas();

    // Seeks what the boxes hold, the bank code first given its zeros; a
    // stored entry's description goes beside its box.
    Resposta buscaBanco();
    Resposta buscaAgencia();
    Resposta buscaConta();
    Resposta procuraConta(const QString& banco, const QString& agencia, const QString& conta);
    // Inside a write: the bank and the agency of that bank the boxes hold
    // are registered, or the write is refused (CodigoNaoCadastrado) with
    // what leaving the box says; with `contaRecusada`, the window's words
    // for an account, the account of that agency too. A code deleted since
    // stores nothing; one kept unread while another desk held the file is
    // completed from the row read here as Enter completes it (the bank's
    // zeros, each box's name beside it), so that the entry stores the
    // names Enter would have shown.
    void exigeCadastrados(const QString& contaRecusada = {});
    // The bank and agency alike, refused with what Enter in their boxes asks
    // of a code not stored, without the offer to register: for a window
    // whose boxes drop such a code without a word when left.
    void exigeCadastradosComoPergunta();
    // The check a write of a window whose boxes are `checadasNaEscrita` runs.
    void exigeCadastrado() override;
    // The tables, each standing on the entry found last.
    db::Recordset& bancos() { return bancos_; }
    db::Recordset& agencias() { return agencias_; }
    db::Recordset& contas() { return contas_; }

    // Enter on a typed bank or agency: the seek, and for one that is not
    // stored the question and its registry.
    Resultado confirmaBanco();
    Resultado confirmaAgencia();
    // The lookups into their emptied boxes: the banks, the agencies of the
    // box's bank, the accounts of the box's bank and agency.
    Resultado pesquisaBanco();
    Resultado pesquisaAgencia();
    Resultado pesquisaConta();
    // The account registry, taking the box's bank and agency as it is entered.
    Resultado cadastraConta();
    // Bank, agency and account picked together in the accounts' lookup, each
    // box sought; Mostrada when the account is found, Vazia when nothing
    // was picked.
    Resultado escolheContaCorrente();

    // The bank and agency boxes answer the user themselves from now on, and
    // move the focus along the chain; the window keeps the guards on entering them.
    void conduz(Conducao conducao);
    // The bank and everything after it.
    void limpa();
    // An agency that is one of the bank's, or none; false after saying so,
    // or after telling that the table could not be read.
    // A save runs it for the agency left over from a bank typed over.
    bool confereAgencia();

private:
    // The box given what a lookup or registry handed back, and sought.
    using Busca = Resposta (CaixasContaBancaria::*)();
    Resultado recebe(ui::TextBox* caixa, const QString& codigo, Busca busca);
    Resultado escolhe(const QString& nome, QString Session::*variavel, ui::TextBox* caixa, Busca busca);
    Resultado escolheConta(const QString& nome);
    QString texto(const QString& frase) const { return configuracao_.atencao + frase; }
    void exigeCadastrados(const QString& bancoRecusado, const QString& agenciaRecusada, const QString& contaRecusada);
    Resposta procura(db::Recordset& tabela, const QString& indice, const QVariantList& chave);
    db::Recordset abreTabela(const QString& tabela, const QString& indice);
    static QString pesquisa(const QString& nome, QString Session::*variavel, bool esvazia = true);
    static void avisa(const QString& texto, int estilo, bool bipa);

    // The steps of a report window's boxes.
    void relBancoConfirmado(int& keyAscii);
    void relBancoPesquisado();
    bool relSaiDoBanco();
    void relAgenciaConfirmada(int& keyAscii);
    void relAgenciaPesquisada();
    bool relSaiDaAgencia();
    void relContaConfirmada(int& keyAscii);
    void relConfirma(int& keyAscii, ui::TextBox* caixa, Busca busca,
                     const std::function<void()>& pesquisaVazia, void (CaixasContaBancaria::*recusa)(), QWidget* proxima);
    void relContaPesquisada();
    bool relSaiDaConta();
    void relEntra(ui::TextBox* caixa, ui::TextBox* requerida, std::initializer_list<ui::TextBox*> seguintes);
    // The lookup of the empty agency or account box, and where the focus goes.
    void relPesquisaAgencia();
    bool relPesquisaConta(QWidget* proxima);
    bool relConfere(Busca verifica, const QString& recusa, ui::TextBox* anterior);
    QWidget* aposContaDigitada() const;
    Resposta existeLinha(const QString& tabela, const std::function<bool(const db::Recordset&)>& confere);
    void recusaAgencia();
    // The refusal of an agency that is not the bank's.
    void avisaAgenciaAlheia();
    void recusaConta();

    // The steps as the boxes handed over take them.
    void bancoConfirmado(int& keyAscii);
    void bancoPesquisado();
    void vaiAposBanco(Resultado resultado);
    // A bank found: the window may clear, and the agency lookup lists its agencies.
    void bancoAceito();
    // Leaving the bank box: false after refusing a bank that is not stored.
    bool saiDoBanco();
    void agenciaConfirmada(int& keyAscii);
    void agenciaPesquisada();
    void vaiAposAgencia(Resultado resultado);
    // Leaving the agency box: false after refusing an agency that is not the bank's.
    bool saiDaAgencia();
    void limpaAposBanco();
    void limpaAposAgencia();
    void limpaConta();
    // The account's steps, where the window hands the account over too.
    void contaConfirmada(int& keyAscii);
    void contaPesquisada();
    void vaiAposConta(Resultado resultado);
    bool saiDaConta();
    Resposta mostraConta();

    // A box's code sought while another desk held the file: it stands
    // unread, without its name, until it is found or typed over.
    struct Guardados {
        bool banco = false;
        bool agencia = false;
        bool conta = false;
    };
    void esqueceAoDigitar();
    // Whether the bank box holds a code not read as Enter reads it; that
    // bank read so, answered found when there is nothing to read.
    bool bancoPorLer() const;
    Resposta bancoLido();
    // The row a write just found stands in its box as Enter would show it.
    void completaBanco(const QString& banco);
    void completaAgencia();
    void completaConta();

    ui::Form& janela_;
    RegistroBase* registro_ = nullptr;  // none in a report window
    Guardados guardados_;
    Caixas caixas_;
    Configuracao configuracao_;
    Conducao conducao_;
    Relatorio relatorio_;
    db::Recordset bancos_;
    db::Recordset agencias_;
    db::Recordset contas_;
};
