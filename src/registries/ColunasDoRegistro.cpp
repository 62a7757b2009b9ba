#include "registries/ColunasDoRegistro.h"

#include "core/Formatacao.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "registries/Cep.h"
#include "registries/Numeracao.h"
#include "registries/PesquisaBase.h"

#include <QSignalBlocker>

#include <algorithm>
#include <stdexcept>

namespace {

const QString DataVazia = QStringLiteral("__/__/____");
const QString PadraoMontante = QStringLiteral("##,##0.00");
const QString PadraoInteiro = QStringLiteral("##,##0");

ui::TextBox& caixa(const ColunaDoRegistro& c) { return *static_cast<ui::TextBox*>(c.controle); }
ui::MaskEdBox& mascara(const ColunaDoRegistro& c) { return *static_cast<ui::MaskEdBox*>(c.controle); }
ui::Label& rotulo(const ColunaDoRegistro& c) { return *static_cast<ui::Label*>(c.controle); }
ui::OptionButton& opcao(const ColunaDoRegistro& c) { return *static_cast<ui::OptionButton*>(c.controle); }
ui::ComboBox& lista(const ColunaDoRegistro& c) { return *static_cast<ui::ComboBox*>(c.controle); }
ui::MultiLineTextBox& linhas(const ColunaDoRegistro& c) { return *static_cast<ui::MultiLineTextBox*>(c.controle); }

QString comZeros(const ColunaDoRegistro& c, const QString& codigo) {
    return CodigoDigitado(codigo, caixa(c).maxLength());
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

// The control's value as the row keeps it, or nothing to write.
std::optional<QVariant> valorDe(const ColunaDoRegistro& c, bool linhaNova) {
    switch (c.tipo) {
    case TipoColuna::Texto:
    case TipoColuna::Codigo:
    case TipoColuna::MontanteEscrito:
    case TipoColuna::InteiroEscrito:
    case TipoColuna::TextoFormatado: return QVariant(caixa(c).text());
    case TipoColuna::Mascara:
    case TipoColuna::Telefone:
    case TipoColuna::Cep:
    case TipoColuna::CepMascarado:
    case TipoColuna::MascaraGravada:
    case TipoColuna::CepGravado: return QVariant(mascara(c).text());
    case TipoColuna::Rotulo:
    case TipoColuna::Descricao:
    case TipoColuna::CodigoNoRotulo:
    case TipoColuna::RotuloFormatado: return QVariant(rotulo(c).text());
    case TipoColuna::Lista: return QVariant(lista(c).currentText());
    case TipoColuna::Opcao:
    case TipoColuna::OpcaoDoPar: return QVariant(opcao(c).isChecked());
    case TipoColuna::Botao:
    case TipoColuna::Avulsa: return std::nullopt;
    case TipoColuna::ValorEmTexto:
        return QVariant(caixa(c).text().isEmpty() ? QString() : formaDeValor(caixa(c).text()));
    case TipoColuna::CodigoDaCaixa: return QVariant(comZeros(c, caixa(c).text()));
    case TipoColuna::Comissao: return caixa(c).text().isEmpty() ? QVariant(0) : QVariant(caixa(c).text());
    case TipoColuna::Valor: {
        const std::optional<Currency> valor = Currency::parse(caixa(c).text());
        return valor ? QVariant::fromValue(*valor) : QVariant();
    }
    case TipoColuna::ValorOuZero: return QVariant::fromValue(Currency::parse(caixa(c).text()).value_or(Currency()));
    case TipoColuna::Montante:
    case TipoColuna::Inteiro:
    case TipoColuna::MontanteFormatado:
    case TipoColuna::MontanteSimples: {
        const std::optional<Currency> valor = Currency::parse(caixa(c).text());
        return valor ? QVariant::fromValue(*valor) : QVariant();
    }
    case TipoColuna::NumeroFormatado: {
        const std::optional<double> numero = br::parseNumber(caixa(c).text());
        return numero ? QVariant(*numero) : QVariant();
    }
    case TipoColuna::Etiqueta: return QVariant(c.controle->property("Tag").toString());
    case TipoColuna::DataDoDocumento: return DataOuNulo(mascara(c).text());
    case TipoColuna::Data:
        if (mascara(c).text() != DataVazia) return QVariant(mascara(c).text());
        if (linhaNova) return QVariant();
        return std::nullopt;
    case TipoColuna::DataOpcional: return mascara(c).text() == DataVazia ? QVariant() : QVariant(mascara(c).text());
    case TipoColuna::TextoLongo: return QVariant(linhas(c).toPlainText());
    case TipoColuna::NumeroEscrito: return caixa(c).text().trimmed().isEmpty() ? QVariant() : QVariant(caixa(c).text());
    case TipoColuna::MontanteDigitado:
        if (!caixa(c).text().isEmpty()) return QVariant::fromValue(Currency::parse(caixa(c).text()).value_or(Currency()));
        if (linhaNova) return QVariant();
        return std::nullopt;
    }
    return std::nullopt;
}

// An amount kept as text in its pattern; a blank one leaves the box empty.
void escrito(const ColunaDoRegistro& c, const db::Field& campo, const QString& padrao) {
    const QString texto = campo.toString();
    if (!texto.trimmed().isEmpty()) caixa(c).setText(FormataCampo(texto, padrao));
}

// A value in the row's pattern, or as stored when the row has none.
QString formatado(const ColunaDoRegistro& c, const db::Field& campo) {
    return c.formato ? FormataCampo(campo.value(), QString::fromLatin1(c.formato)) : campo.toString();
}

// The stored value in its control; Null leaves the control as clearing left it.
void mostra(const ColunaDoRegistro& c, const db::Field& campo) {
    if (campo.isNull()) return;
    switch (c.tipo) {
    case TipoColuna::Texto: caixa(c).setText(campo.toString()); break;
    case TipoColuna::Mascara:
    case TipoColuna::Cep:
        if (temDigito(campo.toString())) mascara(c).setText(campo.toString());
        break;
    case TipoColuna::Telefone: mascara(c).setText(AplicaMascara(campo.value(), 2)); break;
    case TipoColuna::CepMascarado: mascara(c).setText(AplicaMascara(campo.value(), 5)); break;
    case TipoColuna::MascaraGravada:
    case TipoColuna::CepGravado:
        if (!campo.toString().isEmpty()) mascara(c).setText(campo.toString());
        break;
    case TipoColuna::Rotulo:
    case TipoColuna::Descricao: rotulo(c).setText(campo.toString()); break;
    case TipoColuna::CodigoNoRotulo: rotulo(c).setText(CodigoComZeros(campo.toString(), qstrlen(c.formato))); break;
    case TipoColuna::Lista: lista(c).setEditText(campo.toString()); break;
    case TipoColuna::Opcao:
        if (campo.toBool()) opcao(c).setChecked(true);
        break;
    case TipoColuna::OpcaoDoPar:
        if (campo.toBool())
            opcao(c).setChecked(true);
        else
            desmarca(opcao(c));
        break;
    case TipoColuna::Comissao: caixa(c).setText(br::formatNumber(campo.toDouble(), 2, false)); break;
    case TipoColuna::Valor:
    case TipoColuna::ValorOuZero: caixa(c).setText(campo.toCurrency().toString(2)); break;
    case TipoColuna::Montante: caixa(c).setText(FormataCampo(campo.value(), PadraoMontante)); break;
    case TipoColuna::Inteiro: caixa(c).setText(FormataCampo(campo.value(), PadraoInteiro)); break;
    case TipoColuna::MontanteSimples: caixa(c).setText(FormataCampo(QVariant::fromValue(campo.toCurrency()))); break;
    case TipoColuna::MontanteEscrito: escrito(c, campo, PadraoMontante); break;
    case TipoColuna::InteiroEscrito: escrito(c, campo, PadraoInteiro); break;
    case TipoColuna::Etiqueta: c.controle->setProperty("Tag", CodigoDigitado(campo.toString(), 3)); break;
    case TipoColuna::DataDoDocumento: mascara(c).setText(AplicaMascara(campo.value(), 6)); break;
    case TipoColuna::Data:
    case TipoColuna::DataOpcional: mascara(c).setText(br::formatDate(campo.toDate())); break;
    case TipoColuna::NumeroEscrito:
    case TipoColuna::TextoFormatado:
    case TipoColuna::NumeroFormatado:
    case TipoColuna::MontanteFormatado:
    case TipoColuna::MontanteDigitado: caixa(c).setText(formatado(c, campo)); break;
    case TipoColuna::ValorEmTexto: caixa(c).setText(formaDeValor(campo.toString())); break;
    case TipoColuna::RotuloFormatado: rotulo(c).setText(formatado(c, campo)); break;
    case TipoColuna::Codigo:
    case TipoColuna::CodigoDaCaixa: caixa(c).setText(comZeros(c, campo.toString())); break;
    case TipoColuna::Botao:
    case TipoColuna::Avulsa: break;
    case TipoColuna::TextoLongo: linhas(c).setPlainText(campo.toString()); break;
    }
}

void limpa(const ColunaDoRegistro& c) {
    switch (c.tipo) {
    case TipoColuna::Texto:
    case TipoColuna::Codigo:
    case TipoColuna::Comissao:
    case TipoColuna::Valor:
    case TipoColuna::ValorOuZero:
    case TipoColuna::Montante:
    case TipoColuna::Inteiro:
    case TipoColuna::MontanteEscrito:
    case TipoColuna::InteiroEscrito:
    case TipoColuna::NumeroEscrito:
    case TipoColuna::MontanteSimples:
    case TipoColuna::CodigoDaCaixa:
    case TipoColuna::ValorEmTexto:
    case TipoColuna::TextoFormatado:
    case TipoColuna::NumeroFormatado:
    case TipoColuna::MontanteFormatado:
    case TipoColuna::MontanteDigitado: caixa(c).clear(); break;
    case TipoColuna::TextoLongo: linhas(c).clear(); break;
    case TipoColuna::Etiqueta: c.controle->setProperty("Tag", QString()); break;
    case TipoColuna::Mascara:
    case TipoColuna::Telefone:
    case TipoColuna::MascaraGravada:
    case TipoColuna::DataDoDocumento:
    case TipoColuna::Data:
    case TipoColuna::DataOpcional: mascara(c).setText(mascara(c).emptyText()); break;
    case TipoColuna::Cep:
    case TipoColuna::CepMascarado:
    case TipoColuna::CepGravado: mascara(c).setText(CepLimpo); break;
    case TipoColuna::Rotulo:
    case TipoColuna::Descricao:
    case TipoColuna::CodigoNoRotulo:
    case TipoColuna::RotuloFormatado: rotulo(c).clear(); break;
    case TipoColuna::Lista:
        lista(c).setCurrentIndex(-1);
        lista(c).setEditText(QString());
        break;
    case TipoColuna::Opcao:
    case TipoColuna::OpcaoDoPar:
    case TipoColuna::Botao:
    case TipoColuna::Avulsa: break;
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

void mostraColunas(const db::Recordset& rs, const ColunasDoRegistro& colunas) {
    bool codigoGuardado = false;  // whether the code the next description names is stored
    for (const ColunaDoRegistro& c : colunas) {
        if (!c.campo) continue;
        try {
            const db::Field campo = rs[QString::fromLatin1(c.campo)];
            if (c.tipo != TipoColuna::Descricao)
                codigoGuardado = !campo.toString().isEmpty();
            else if (!codigoGuardado)
                continue;
            mostra(c, campo);
        } catch (const db::Error&) {
            // The control stays blank, as for a column without a value.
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
bool soMostrada(const ColunaDoRegistro& c) {
    return c.tipo == TipoColuna::Rotulo || c.tipo == TipoColuna::Descricao || c.tipo == TipoColuna::Etiqueta ||
           c.tipo == TipoColuna::CodigoNoRotulo || c.tipo == TipoColuna::RotuloFormatado;
}

}  // namespace

std::vector<QWidget*> ordemDeEntrada(const ColunasDoRegistro& colunas) {
    std::vector<QWidget*> controles;
    for (const ColunaDoRegistro& c : colunas)
        if (!soMostrada(c)) controles.push_back(c.controle);
    return controles;
}

QString formaDeValor(const QString& texto) {
    const std::optional<Currency> valor = Currency::parse(texto);
    return valor ? valor->toString(2) : texto;
}

void travaColunas(const ColunasDoRegistro& colunas, bool travadas) {
    for (const ColunaDoRegistro& c : colunas)
        if (c.trava == Trava::Sim && !soMostrada(c)) c.controle->setEnabled(!travadas);
}

namespace {

bool vazia(const QWidget& caixa) {
    if (auto* data = qobject_cast<const ui::MaskEdBox*>(&caixa)) return data->text() == data->emptyText();
    return static_cast<const QLineEdit&>(caixa).text().isEmpty();
}

ui::TextBox& caixaDoFluxo(const ColunaDoRegistro& c) {
    auto* caixa = qobject_cast<ui::TextBox*>(c.controle);
    if (!caixa) throw std::logic_error(c.controle->objectName().toStdString() + ": only a text box has a next box");
    return *caixa;
}

// A box of several lines waits for its gate as a text box does.
void ligaPortao(QObject& janela, const ColunaDoRegistro& c) {
    auto volta = [portao = c.portao] {
        if (vazia(*portao) && portao->isEnabled()) portao->setFocus();
    };
    if (auto* longa = qobject_cast<ui::MultiLineTextBox*>(c.controle))
        QObject::connect(longa, &ui::MultiLineTextBox::gotFocus, &janela, volta);
    else if (auto* caixa = qobject_cast<ui::TextBox*>(c.controle))
        QObject::connect(caixa, &ui::TextBox::gotFocus, &janela, volta);
    else
        throw std::logic_error(c.controle->objectName().toStdString() + ": only a box has a gate");
}

}  // namespace

void ligaFluxoDeEntrada(QObject& janela, const ColunasDoRegistro& colunas) {
    for (const ColunaDoRegistro& c : colunas) {
        if (c.portao) ligaPortao(janela, c);
        if (QWidget* proximo = c.proximo)
            QObject::connect(&caixaDoFluxo(c), &ui::TextBox::keyPress, &janela, [proximo](int& keyAscii) {
                if (keyAscii != ui::vbKeyReturn) return;
                keyAscii = 0;
                proximo->setFocus();
            });
    }
}
