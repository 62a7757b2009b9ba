#pragma once

#include "core/Resposta.h"
#include "core/Session.h"
#include "core/SoPorNome.h"
#include "platform/ui/Form.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QVariant;

namespace db {
class Error;
class Recordset;
}  // namespace db

namespace print {
class Printer;
}

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// What the transport documents' windows share: opening their tables, seeking,
// the lookups and registries opened by name, messages, and the command row
// at the foot of the window.
class JanelaDeTransporte : public ui::Form {
    Q_OBJECT
public:
    // The command row at the foot of a document window and its hint line;
    // each window makes those it shows (criaBotoes, criaMensagem).
    ui::CommandButton* CmdGravar = nullptr;
    ui::CommandButton* CmdAlterar = nullptr;
    ui::CommandButton* CmdExcluir = nullptr;
    ui::CommandButton* cmdImprimir = nullptr;
    ui::CommandButton* CmdLimpar = nullptr;
    ui::CommandButton* CmdFechar = nullptr;
    ui::Label* Mensagem = nullptr;

protected:
    using ui::Form::Form;

    struct Tabela {
        db::Recordset& rs;
        const char* nome;
    };
    // What a window opened while another desk holds the file does.
    enum class NaAberturaOcupada {
        Pergunta,         // asks whether to try again, as for any other failure
        AbreQuandoUsada,  // goes on: the tables open when first used, and the file is said to be held once
    };
    // Reopens the database and the window's tables, the file held by another
    // desk waited for once, offering to try again on a failure; false, the
    // user told why, when the window cannot work.
    bool abreTabelas(std::initializer_list<Tabela> tabelas, NaAberturaOcupada ocupada);
    // The window's loading: its tables opened under the hourglass and the
    // window centred below the menu bar; false, the window unloaded, when
    // the tables cannot be opened.
    bool carrega(const std::function<bool()>& abreTabela, int alturaDoMenu = 200);

    struct Botao {
        ui::CommandButton*& botao;
        const char* nome;
        const char* legenda;
        const char* dica;
        std::function<void()> clique = {};  // what a click runs
    };
    // The command buttons in one centred row at that height, each wired to
    // its click. The close button, CmdFechar, closes on a mouse click only,
    // so a key pressed on it never loses a document being typed.
    void criaBotoes(std::initializer_list<Botao> botoes, int y);
    // A handler of the window, for a button's click.
    template <typename Janela>
    std::function<void()> clique(void (Janela::*handler)()) {
        return [janela = static_cast<Janela*>(this), handler] { (janela->*handler)(); };
    }
    // The hint line at the foot of the window.
    ui::Label* criaMensagem(int y, const QString& dicaJanela);

    // An exact seek on the index; an engine error (another desk holding the
    // file) is reported and answers SemResposta.
    Resposta procura(db::Recordset& rs, const QString& indice, const QVariant& chave);
    // A vehicle by its plate, or by the other text it is known by.
    Resposta procuraVeiculo(db::Recordset& veiculos, const QString& texto);
    // A text box with no text, or a date box showing only its mask.
    static bool vazio(const QWidget* caixa);
    void mensagem(const QString& texto, int estilo, bool bipa = false);
    bool pergunta(const QString& texto);
    void reportaErro(const db::Error& erro);
    // The value a lookup or registry window hands back, the session's
    // variable left empty.
    QString escolheEm(const QString& janela, QString Session::*variavel);
    // The names of a registry that begin with what the user typed, for a
    // completing box.
    static std::function<QStringList(const QString&)> nomesQueComecam(const QString& tabela, const QString& campo);

    // The window's function keys; F2 in one of the date boxes leaves there the
    // day chosen in the calendar the key showed. The box that took a day, or null.
    ui::MaskEdBox* teclaDeData(int& keyCode, Qt::KeyboardModifiers shift, std::initializer_list<ui::MaskEdBox*> datas);

    // The document's field table: kept, its gates and Enter steps wired, and
    // the tab order set to its boxes followed by `depois` (the command row).
    void ligaCampos(ColunasDoRegistro campos, std::initializer_list<QWidget*> depois);
    const ColunasDoRegistro& campos() const { return campos_; }
    // Every control the lock reaches enabled, or disabled for a document that may not change.
    void ativaCampos(bool ativos) { travaColunas(campos_, !ativos); }

    // A box that must be filled before a save, and what is said when it is not.
    struct Obrigatorio {
        QWidget* caixa;
        const char* texto;
        const char* zero = "";  // a text that counts as empty too ("0,00")
    };
    // The first box left empty is reported and takes the focus; then the
    // first figure box of the document's table that holds no number.
    bool confereObrigatorios(std::initializer_list<Obrigatorio> obrigatorios);

    // The stored document drawn for the system printer; any failure is
    // reported and nothing of the page is printed.
    void imprime(const QString& trabalho, const std::function<void(print::Printer&)>& desenha,
                 const QString& impressoraRecusou);

    // A box that names a registry entry, wired and kept while the window
    // lives: Enter and leaving seek it, Enter in the empty box and the button
    // open the lookup, and an entry found or registered sends the focus to
    // `proximo`. The button waits for `portaoDoBotao` while it is empty. A
    // code box lets every key in, a text that is no number emptying it; a
    // name box (a completing box, width 0) is completed from its registry's
    // `campo` in proper case as it is typed.
    CaixaDeRegistro& caixaDeRegistro(const CaixaDeRegistro::Controles& controles, ConfiguracaoCaixa configuracao,
                                     QWidget* proximo, QWidget* portaoDoBotao = nullptr);
    // Where the lookup of the empty box, closed without a choice, sends the focus.
    static void semEscolhaVaiPara(CaixaDeRegistro& caixa, QWidget* destino);
    // The driver of a trip, looked up alike by every document; each words
    // its own offer to register him.
    static ConfiguracaoCaixa caixaDoMotorista(const QString& pergunta);
    // A customer (sender, receiver, origin) and a collection or delivery
    // place, looked up alike by every document in its own words.
    static ConfiguracaoCaixa caixaDoCliente(const char* pergunta, const char* recusa);
    static ConfiguracaoCaixa caixaDoLocal(const char* pergunta, const char* recusa);
    // Inside a write: the plate in the trip's vehicle box, when the window
    // has one, is a registered one (see exigeVeiculo).
    void exigeVeiculoDaViagem();

    // Enter taken by the box: true, and the key dropped, when it is Enter.
    static bool enter(int& keyAscii);
    // Inside a write: the plate in the vehicle box is a registered one, or
    // the write is refused with `aviso`, what the box says of a vehicle not
    // stored. The plate is what the write stores, so a fleet number left
    // unread in the box is refused too: Enter turns it into its plate. The
    // plate found is stored with its truck's name, shown in `rotulo`.
    static void exigeVeiculo(db::Recordset& veiculos, ui::TextBox& caixa, ui::Label& rotulo, const QString& aviso);
    // The vehicle box of a trip: a plate typed in capitals, or the fleet
    // number a vehicle is also known by, with the truck's name beside it,
    // its lookup button and quick registration. A vehicle accepted is
    // checked for a negative balance and brings the driver registered to it.
    struct CaixaDeVeiculo {
        SoPorNome porNome{};
        ui::TextBox* caixa = nullptr;
        ui::Label* rotulo = nullptr;
        ui::CommandButton* botao = nullptr;
        QWidget* portaoDoBotao = nullptr;
        QWidget* proximo = nullptr;
        db::Recordset* veiculos = nullptr;
        db::Recordset* motoristas = nullptr;
        ui::TextBox* motorista = nullptr;
        ui::Label* descMotorista = nullptr;
    };
    void ligaCaixaDeVeiculo(const CaixaDeVeiculo& veiculo);
    // The driver's usual vehicle fills a vehicle box still empty (the
    // driver's box holds the driver found last).
    void veiculoDoMotorista(const CaixaDeRegistro& motorista);

private:
    // Whether the user answers Yes to trying the opening again, told why it failed.
    bool tentaDeNovo(const QString& porque);
    // Whether a figure box of the table holds no number, said there.
    bool semNumero();
    void mostraVeiculo();
    void TxtVeiculo_KeyPress(int& keyAscii);
    void TxtVeiculo_LostFocus();
    void CmdPesquisaVeiculo_Click();

    CaixaDeVeiculo veiculo_;
    std::vector<std::unique_ptr<CaixaDeRegistro>> caixas_;
    ColunasDoRegistro campos_;
};
