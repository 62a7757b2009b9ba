#include "registries/ColunasDoRegistro.h"

#include "core/Formatacao.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"
#include "registries/Cep.h"
#include "registries/PropostaDeCodigo.h"
#include "registries/Numeracao.h"
#include "registries/PesquisaBase.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <stdexcept>

namespace {

using Controle = ColunaDoRegistro::Controle;
using Enter = ColunaDoRegistro::Enter;

const QString DataVazia = QStringLiteral("__/__/____");

Controle controleDe(QWidget* controle) {
    if (qobject_cast<ui::MaskEdBox*>(controle)) return Controle::Mascara;
    if (qobject_cast<ui::TextBox*>(controle)) return Controle::Caixa;
    if (qobject_cast<ui::Label*>(controle)) return Controle::Rotulo;
    if (qobject_cast<ui::MultiLineTextBox*>(controle)) return Controle::Linhas;
    if (qobject_cast<ui::ComboBox*>(controle)) return Controle::Lista;
    if (qobject_cast<ui::OptionButton*>(controle)) return Controle::Opcao;
    if (qobject_cast<QAbstractButton*>(controle)) return Controle::Botao;
    return Controle::Outro;
}

// The controls that can hold each kind's value.
bool cabe(TipoColuna tipo, Controle controle) {
    using C = Controle;
    switch (tipo) {
    case TipoColuna::Texto:
        return controle == C::Caixa || controle == C::Mascara || controle == C::Rotulo || controle == C::Linhas;
    case TipoColuna::Codigo: return controle == C::Caixa || controle == C::Rotulo;
    case TipoColuna::Dinheiro:
    case TipoColuna::Taxa:
    case TipoColuna::Quantidade: return controle == C::Caixa;
    case TipoColuna::Data: return controle == C::Mascara;
    case TipoColuna::Opcao: return controle == C::Opcao;
    case TipoColuna::Escolha: return controle == C::Lista;
    case TipoColuna::Botao: return controle == C::Botao || controle == C::Opcao;  // an option between the boxes too
    case TipoColuna::Avulsa: return true;
    }
    return false;
}

const char* nomeDoTipo(TipoColuna tipo) {
    switch (tipo) {
    case TipoColuna::Texto: return "a text";
    case TipoColuna::Codigo: return "a code";
    case TipoColuna::Dinheiro: return "money";
    case TipoColuna::Taxa: return "a rate";
    case TipoColuna::Quantidade: return "a quantity";
    case TipoColuna::Data: return "a date";
    case TipoColuna::Opcao: return "an option";
    case TipoColuna::Escolha: return "a choice";
    case TipoColuna::Botao: return "a button";
    case TipoColuna::Avulsa: break;
    }
    return "a working box";
}

}  // namespace

ColunaDoRegistro::ColunaDoRegistro(const char* campo, TipoColuna tipo, QWidget* controle)
    : campo(campo), tipo(tipo), controle(controle) {
    if (!controle) throw std::logic_error(std::string(campo ? campo : "a row") + ": the row has no control");
    tipoDeControle = controleDe(controle);
    if (!cabe(tipo, tipoDeControle))
        throw std::logic_error(controle->objectName().toStdString() + " (" + (campo ? campo : "no column") +
                               "): its control cannot hold " + nomeDoTipo(tipo));
    if (tipo == TipoColuna::Dinheiro) {
        ajustes.formato = "##,##0.00";
        // An amount's box is an amount box, with the typing its window gave it.
        auto& caixa = *static_cast<ui::TextBox*>(controle);
        if (!ui::isAmountBox(caixa)) ui::makeAmountBox(caixa);
    }
    if (tipo == TipoColuna::Taxa) ajustes.formato = "##,##0.00";
    if (tipo == TipoColuna::Quantidade) ajustes.formato = "##,##0";
    // A rate or a quantity is drawn whole, as an amount is.
    if (tipo == TipoColuna::Taxa || tipo == TipoColuna::Quantidade)
        ui::drawFigureWhole(*static_cast<ui::TextBox*>(controle));
}

namespace {

// Each letter typed into an editable list's text goes in upper case; a text
// the program writes, an item picked, stays as it is. The list hands the keys
// it gets to its text, and the text may get them itself.
class MaiusculasNaLista : public QObject {
public:
    explicit MaiusculasNaLista(QComboBox& lista) : QObject(&lista) {
        lista.installEventFilter(this);
        lista.lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString maiuscula = tecla->text().toUpper();
        if (maiuscula == tecla->text()) return false;
        QKeyEvent digitada(QEvent::KeyPress, tecla->key(), tecla->modifiers(), maiuscula, tecla->isAutoRepeat());
        QCoreApplication::sendEvent(alvo, &digitada);
        return true;
    }
};

// A comma typed into the box is written as a point.
class VirgulaEmPonto : public QObject {
public:
    explicit VirgulaEmPonto(ui::TextBox& caixa) : QObject(&caixa) {
        connect(&caixa, &ui::TextBox::keyPress, this, [](int& tecla) {
            if (tecla == ',') tecla = '.';
        });
    }
};

// The setting of that kind the object was given already, if any.
template <class Ajuste>
bool temAjuste(const QObject& objeto) {
    const QObjectList filhos = objeto.children();
    return std::any_of(filhos.begin(), filhos.end(), [](QObject* f) { return dynamic_cast<Ajuste*>(f) != nullptr; });
}

}  // namespace

ColunaDoRegistro ColunaDoRegistro::maiusculas() const {
    if (auto* lista = qobject_cast<QComboBox*>(controle)) {
        if (lista->lineEdit() && !temAjuste<MaiusculasNaLista>(*lista)) new MaiusculasNaLista(*lista);
    } else if (auto* caixa = qobject_cast<ui::TextBox*>(controle)) {
        caixa->setCaseMode(ui::TextBox::CaseMode::Upper);
    }
    return *this;
}

ColunaDoRegistro ColunaDoRegistro::virgulaEmPonto() const {
    auto* caixa = qobject_cast<ui::TextBox*>(controle);
    if (caixa && !temAjuste<VirgulaEmPonto>(*caixa)) new VirgulaEmPonto(*caixa);
    return *this;
}

namespace {

ui::TextBox& caixa(const ColunaDoRegistro& c) { return *static_cast<ui::TextBox*>(c.controle); }
ui::MaskEdBox& mascara(const ColunaDoRegistro& c) { return *static_cast<ui::MaskEdBox*>(c.controle); }
ui::Label& rotulo(const ColunaDoRegistro& c) { return *static_cast<ui::Label*>(c.controle); }
ui::OptionButton& opcao(const ColunaDoRegistro& c) { return *static_cast<ui::OptionButton*>(c.controle); }
ui::ComboBox& lista(const ColunaDoRegistro& c) { return *static_cast<ui::ComboBox*>(c.controle); }
ui::MultiLineTextBox& linhas(const ColunaDoRegistro& c) { return *static_cast<ui::MultiLineTextBox*>(c.controle); }

// The text its control holds; the control was checked as the row was made.
// A figure's box is read as it shows the figure once left, whether or not
// the clerk has left it yet.
QString textoDe(const ColunaDoRegistro& c) {
    switch (c.tipoDeControle) {
    case Controle::Caixa: return ui::figureText(caixa(c));
    // A masked box's own text keeps its prompts, which the box's base strips.
    case Controle::Mascara: return mascara(c).text();
    case Controle::Rotulo: return rotulo(c).text();
    case Controle::Linhas: return linhas(c).toPlainText();
    case Controle::Lista: return lista(c).currentText();
    default: return {};
    }
}

// As many digits as the row's pattern has, or as its box takes.
int digitosDoCodigo(const ColunaDoRegistro& c) {
    if (const char* padrao = c.ajustes.formato.padrao) return int(qstrlen(padrao));
    return c.tipoDeControle == Controle::Rotulo ? 0 : caixa(c).maxLength();
}

// A typed text as the row shows it: a code with its zeros, an amount "1.234,56".
QString mostrado(const ColunaDoRegistro& c, const QString& texto) {
    if (c.tipo == TipoColuna::Codigo) return CodigoDigitado(texto, digitosDoCodigo(c));
    if (c.ajustes.formato.modo == Exibicao::Valor) return EmFormaDeValor(texto);
    return texto;
}

// The digits a code of these kinds keeps.
bool temDigito(const QString& texto) {
    return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

// An option of a group cannot be turned off while the group excludes.
void desmarca(ui::OptionButton& botao) {
    botao.setAutoExclusive(false);
    botao.setChecked(false);
    botao.setAutoExclusive(true);
}

bool preenchida(const ColunaDoRegistro& c) {
    return c.tipo == TipoColuna::Data ? textoDe(c) != DataVazia : !textoDe(c).isEmpty();
}

QVariant vazio(const ColunaDoRegistro& c, const QString& texto) {
    switch (c.ajustes.vazio) {
    case Vazio::Nulo: return {};
    case Vazio::Texto: return texto;
    case Vazio::Zero: break;
    }
    switch (c.ajustes.guarda) {
    case Guarda::Valor: return QVariant::fromValue(Currency());
    case Guarda::Numero: return 0.0;
    default: return 0;
    }
}

// An amount, a rate or a quantity as its box shows it once left (a rate or
// a quantity kept to its own precision in a box that lays none out), in the
// file's currency column.
std::optional<Currency> valorDaColuna(const ColunaDoRegistro& c) {
    if (c.tipo == TipoColuna::Dinheiro) return ui::amountIn(caixa(c));
    const std::optional<Quantity> figura = ui::figureIn(caixa(c));
    if (!figura) return std::nullopt;
    return figura->toCurrencyColumn();
}

// A date, an amount or a quantity as the row keeps it.
QVariant valorTipado(const ColunaDoRegistro& c) {
    const QString texto = textoDe(c);
    if (c.tipo == TipoColuna::Data) {
        if (c.ajustes.guarda == Guarda::Valor) return DataOuNulo(texto);
        return texto == DataVazia ? vazio(c, texto) : QVariant(texto);
    }
    switch (c.ajustes.guarda) {
    case Guarda::Valor: {
        const std::optional<Currency> valor = valorDaColuna(c);
        return valor ? QVariant::fromValue(*valor) : vazio(c, texto);
    }
    case Guarda::Numero: {
        const std::optional<double> numero = br::parseNumber(texto);
        return numero ? QVariant(*numero) : vazio(c, texto);
    }
    case Guarda::Texto: return texto.trimmed().isEmpty() ? vazio(c, texto) : QVariant(texto);
    case Guarda::Mostrado: return texto.isEmpty() ? vazio(c, QString()) : QVariant(mostrado(c, texto));
    }
    return {};
}

// The control's value as the row keeps it, or nothing to write.
std::optional<QVariant> valorDe(const ColunaDoRegistro& c, bool linhaNova) {
    switch (c.tipo) {
    case TipoColuna::Botao:
    case TipoColuna::Avulsa: return std::nullopt;
    case TipoColuna::Opcao: return QVariant(opcao(c).isChecked());
    case TipoColuna::Texto:
    case TipoColuna::Escolha: return QVariant(textoDe(c));
    case TipoColuna::Codigo:
        if (c.ajustes.naEtiqueta) return QVariant(c.controle->property("Tag").toString());
        return QVariant(c.ajustes.guarda == Guarda::Mostrado ? mostrado(c, textoDe(c)) : textoDe(c));
    default:
        if (c.ajustes.gravacao == Quando::Preenchida && !preenchida(c))
            return linhaNova ? std::optional<QVariant>(QVariant()) : std::nullopt;
        return valorTipado(c);
    }
}

// The stored value as text, through the row's pattern when it has one.
QString formatado(const ColunaDoRegistro& c, const db::Field& campo) {
    const Exibicao& f = c.ajustes.formato;
    return f.modo == Exibicao::Modo::Padrao ? FormataCampo(campo.value(), QString::fromLatin1(f.padrao))
                                           : campo.toString();
}

void mostraTexto(const ColunaDoRegistro& c, const db::Field& campo) {
    const QString texto = formatado(c, campo);
    switch (c.tipoDeControle) {
    case Controle::Mascara:
        switch (c.ajustes.formato.modo) {
        case Exibicao::Telefone: mascara(c).setText(AplicaMascara(campo.value(), 2)); return;
        case Exibicao::Cep: mascara(c).setText(AplicaMascara(campo.value(), 5)); return;
        case Exibicao::ComDigito:
            if (temDigito(texto)) mascara(c).setText(texto);
            return;
        default:
            if (!texto.isEmpty()) mascara(c).setText(texto);
            return;
        }
    case Controle::Rotulo: rotulo(c).setText(texto); return;
    case Controle::Linhas: linhas(c).setPlainText(texto); return;
    default: caixa(c).setText(texto); return;
    }
}

void mostraCodigo(const ColunaDoRegistro& c, const QString& codigo) {
    if (c.tipoDeControle == Controle::Rotulo)
        rotulo(c).setText(CodigoComZeros(codigo, digitosDoCodigo(c)));
    else if (c.ajustes.naEtiqueta)
        c.controle->setProperty("Tag", mostrado(c, codigo));
    else
        caixa(c).setText(mostrado(c, codigo));
}

// An amount or a quantity in its box.
void mostraNumero(const ColunaDoRegistro& c, const db::Field& campo) {
    const Exibicao& f = c.ajustes.formato;
    switch (f.modo) {
    case Exibicao::Modo::Padrao:
        // A column that keeps the box's text keeps a blank one for an empty box.
        if (c.ajustes.vazio == Vazio::Texto) {
            const QString texto = campo.toString();
            if (!texto.trimmed().isEmpty()) caixa(c).setText(FormataCampo(texto, QString::fromLatin1(f.padrao)));
            return;
        }
        caixa(c).setText(formatado(c, campo));
        return;
    case Exibicao::Valor:
        caixa(c).setText(c.ajustes.guarda == Guarda::Valor ? campo.toCurrency().toString(2)
                                                             : EmFormaDeValor(campo.toString()));
        return;
    case Exibicao::Simples: caixa(c).setText(FormataCampo(QVariant::fromValue(campo.toCurrency()))); return;
    case Exibicao::DuasCasas: caixa(c).setText(br::formatNumber(campo.toDouble(), 2, false)); return;
    default: caixa(c).setText(campo.toString()); return;
    }
}

// Whether the row is shown through the phone or the postcode mask, which
// shows a Null as its empty form, as it does an empty text.
bool pelaMascara(const ColunaDoRegistro& c) {
    const Exibicao::Modo modo = c.ajustes.formato.modo;
    return c.tipo == TipoColuna::Texto && c.tipoDeControle == Controle::Mascara &&
           (modo == Exibicao::Telefone || modo == Exibicao::Cep);
}

// The stored value in its control; Null leaves the control as clearing left
// it, but for a row shown through a mask.
void mostra(const ColunaDoRegistro& c, const db::Field& campo) {
    if (campo.isNull() && !pelaMascara(c)) return;
    switch (c.tipo) {
    case TipoColuna::Texto: mostraTexto(c, campo); break;
    case TipoColuna::Codigo: mostraCodigo(c, campo.toString()); break;
    case TipoColuna::Dinheiro:
    case TipoColuna::Taxa:
    case TipoColuna::Quantidade: mostraNumero(c, campo); break;
    case TipoColuna::Data:
        mascara(c).setText(c.ajustes.guarda == Guarda::Valor ? AplicaMascara(campo.value(), 6)
                                                              : br::formatDate(campo.toDate()));
        break;
    case TipoColuna::Opcao:
        if (campo.toBool())
            opcao(c).setChecked(true);
        else if (c.ajustes.mostraDesligada)
            desmarca(opcao(c));
        break;
    case TipoColuna::Escolha: lista(c).setEditText(campo.toString()); break;
    default: break;
    }
}

void limpa(const ColunaDoRegistro& c) {
    if (c.tipo == TipoColuna::Botao || c.tipo == TipoColuna::Avulsa || c.tipo == TipoColuna::Opcao) return;
    if (c.ajustes.naEtiqueta) {
        c.controle->setProperty("Tag", QString());
        return;
    }
    switch (c.tipoDeControle) {
    case Controle::Caixa: caixa(c).clear(); break;
    case Controle::Mascara:
        mascara(c).setText(c.ajustes.limpo.isEmpty() ? mascara(c).emptyText() : c.ajustes.limpo);
        break;
    case Controle::Rotulo: rotulo(c).clear(); break;
    case Controle::Linhas: linhas(c).clear(); break;
    case Controle::Lista:
        lista(c).setCurrentIndex(-1);
        lista(c).setEditText(QString());
        break;
    default: break;
    }
}

}  // namespace

void gravaColunas(db::Recordset& rs, const ColunasDoRegistro& colunas, bool linhaNova, const char* chave) {
    gravaValores(rs, valoresDasColunas(colunas, linhaNova, chave));
}

ValoresDaLinha valoresDasColunas(const ColunasDoRegistro& colunas, bool linhaNova, const char* chave) {
    ValoresDaLinha valores;
    for (const ColunaDoRegistro& c : colunas) {
        if (!c.campo || qstrcmp(c.campo, chave) == 0) continue;
        if (const auto valor = valorDe(c, linhaNova)) valores.push_back({QString::fromLatin1(c.campo), *valor});
    }
    return valores;
}

void gravaValores(db::Recordset& rs, const ValoresDaLinha& valores) {
    for (const ValorDaColuna& v : valores) rs[v.campo] = v.valor;
}

QStringList camposDasColunas(const ColunasDoRegistro& colunas) {
    QStringList campos;
    for (const ColunaDoRegistro& c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        if (c.campo && !campos.contains(campo, Qt::CaseInsensitive)) campos.append(campo);
    }
    return campos;
}

void mostraColunas(const db::Recordset& rs, const ColunasDoRegistro& colunas) {
    bool codigoGuardado = false;  // whether the code the next description names is stored
    for (const ColunaDoRegistro& c : colunas) {
        if (!c.campo) continue;
        try {
            const db::Field campo = rs[QString::fromLatin1(c.campo)];
            if (!c.ajustes.descreveCodigo)
                codigoGuardado = !campo.toString().isEmpty();
            else if (!codigoGuardado)
                continue;
            mostra(c, campo);
        } catch (const db::Error& erro) {
            // The control stays blank, as for a column without a value; a
            // file another desk holds leaves the row unshown.
            if (erro.heldByAnotherDesk()) throw;
            codigoGuardado = false;
        }
    }
}

void limpaColunas(const ColunasDoRegistro& colunas, Sinais sinais) {
    for (const ColunaDoRegistro& c : colunas) {
        const QSignalBlocker quieto(sinais == Sinais::Calados ? c.controle : nullptr);
        limpa(c);
    }
}

namespace {

// Labels are only shown, and a hidden code rides on its name box's row.
bool soMostrada(const ColunaDoRegistro& c) { return c.tipoDeControle == Controle::Rotulo || c.ajustes.naEtiqueta; }

}  // namespace

std::vector<QWidget*> ordemDeEntrada(const ColunasDoRegistro& colunas) {
    std::vector<QWidget*> controles;
    for (const ColunaDoRegistro& c : colunas)
        if (!soMostrada(c)) controles.push_back(c.controle);
    return controles;
}

void travaColunas(const ColunasDoRegistro& colunas, bool travadas) {
    for (const ColunaDoRegistro& c : colunas)
        if (c.ajustes.trava == Trava::Sim && !soMostrada(c)) c.controle->setEnabled(!travadas);
}

namespace {

bool vazia(const QWidget& caixa) {
    if (auto* data = qobject_cast<const ui::MaskEdBox*>(&caixa)) return data->text() == data->emptyText();
    return FaltaPreencher(static_cast<const QLineEdit&>(caixa));
}

// A box of several lines waits for its gate as a text box does.
void ligaPortao(QObject& janela, const ColunaDoRegistro& c) {
    QWidget* portao = c.ajustes.portao;
    if (!qobject_cast<QLineEdit*>(portao))
        throw std::logic_error(portao->objectName().toStdString() + ": only a box can be a gate");
    auto volta = [portao] {
        if (vazia(*portao) && portao->isEnabled()) portao->setFocus();
    };
    if (c.tipoDeControle == Controle::Linhas)
        QObject::connect(&linhas(c), &ui::MultiLineTextBox::gotFocus, &janela, volta);
    else if (c.tipoDeControle == Controle::Caixa || c.tipoDeControle == Controle::Mascara)
        QObject::connect(&caixa(c), &ui::TextBox::gotFocus, &janela, volta);
    else
        throw std::logic_error(c.controle->objectName().toStdString() + ": only a box has a gate");
}

bool eCaixa(const ColunaDoRegistro& c) {
    return c.tipoDeControle == Controle::Caixa || c.tipoDeControle == Controle::Mascara;
}

// Where Enter in the row's box leads: the box the row names, or the next box
// of the table the user enters; none for a row whose Enter is its handler's.
QWidget* destinoDoEnter(const ColunasDoRegistro& colunas, ColunasDoRegistro::const_iterator linha) {
    const ColunaDoRegistro& c = *linha;
    if (c.ajustes.enter == Enter::DaJanela) return nullptr;
    if (c.ajustes.proximo) {
        if (!eCaixa(c))
            throw std::logic_error(c.controle->objectName().toStdString() + ": only a text box has a next box");
        return c.ajustes.proximo;
    }
    if (!eCaixa(c) || soMostrada(c) || c.tipo == TipoColuna::Avulsa) return nullptr;
    const auto seguinte = std::find_if(linha + 1, colunas.end(), [&c](const ColunaDoRegistro& s) {
        return s.controle != c.controle && !soMostrada(s) && s.tipo != TipoColuna::Botao;
    });
    return seguinte == colunas.end() ? nullptr : seguinte->controle;
}

}  // namespace

void ligaFluxoDeEntrada(QObject& janela, const ColunasDoRegistro& colunas) {
    for (auto linha = colunas.begin(); linha != colunas.end(); ++linha) {
        // A figure formatted in its box is longer than its digits typed: the
        // box's limit holds for typing, and the figure is shown whole.
        if (linha->tipo == TipoColuna::Taxa || linha->tipo == TipoColuna::Quantidade)
            caixa(*linha).setLimitTypingOnly(true);
        if (linha->ajustes.portao) ligaPortao(janela, *linha);
        if (QWidget* proximo = destinoDoEnter(colunas, linha))
            QObject::connect(&caixa(*linha), &ui::TextBox::keyPress, &janela, [proximo](int& keyAscii) {
                if (keyAscii != ui::vbKeyReturn) return;
                keyAscii = 0;
                proximo->setFocus();
            });
    }
}
