#pragma once

#include "core/Session.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QVariant;

namespace db {
class Error;
class Recordset;
}  // namespace db

namespace ui {
class CommandButton;
class Label;
}  // namespace ui

// The hourglass while a command works; the arrow again when it ends, however.
struct Ampulheta {
    Ampulheta();
    ~Ampulheta();
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};

// What the transport documents' windows share: opening their tables, seeking,
// the lookups and registries opened by name, messages, and the command row
// at the foot of the window.
class JanelaDeTransporte : public ui::Form {
    Q_OBJECT
protected:
    using ui::Form::Form;

    struct Tabela {
        db::Recordset& rs;
        const char* nome;
    };
    // Reopens the database and the window's tables, offering to try again;
    // false, the user told why, when the window cannot work.
    bool abreTabelas(std::initializer_list<Tabela> tabelas);

    struct Botao {
        ui::CommandButton*& botao;
        const char* nome;
        const char* legenda;
        const char* dica;
    };
    // The command buttons in one centred row at that height. The close
    // button, CmdFechar, closes on a mouse click only, so a key pressed on it
    // never loses a document being typed.
    void criaBotoes(std::initializer_list<Botao> botoes, int y);
    // The hint line at the foot of the window.
    ui::Label* criaMensagem(int y, const QString& dicaJanela);

    // An exact seek on the index; an engine error is reported and finds nothing.
    bool procura(db::Recordset& rs, const QString& indice, const QVariant& chave);
    // A vehicle by its plate, or by the other text it is known by.
    bool procuraVeiculo(db::Recordset& veiculos, const QString& texto);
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
};
