#include "registries/PesquisaBairro.h"

#include "platform/ui/Keys.h"
#include "platform/ui/LongListBox.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaBairro");
    c.lista = QStringLiteral("CmbBairro");
    c.tabela = QStringLiteral("Bairro");
    c.indice = QStringLiteral("Bairro2");
    c.campoTexto = QStringLiteral("Descricao");
    c.campoChave = QStringLiteral("Cep");
    c.larguraTexto = 30;
    c.digitosChave = 0;
    c.devolveTexto = true;
    c.variavel = &Session::CodigoSelecionadoBairro;
    c.dicaJanela = QStringLiteral("Tela de consulta de bairros já cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos bairros já cadastrados.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta de bairros já cadastrados.");
    c.largura = 5895;
    c.altura = 3480;
    c.topoFaixa = 3120;
    c.acimaDoCentro = 200;
    return c;
}

}  // namespace

PesquisaBairro::PesquisaBairro(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaBairro::~PesquisaBairro() = default;

// Callers hand over the city as their box holds it, in whatever case.
bool PesquisaBairro::listaLinha(const db::Recordset& rs) const {
    return rs["Cidade"].toString().toUpper() == Sessao().CodigoSelecionadoCidade.toUpper();
}

void PesquisaBairro::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    const bool extremo = keyCode == ui::vbKeyHome || keyCode == ui::vbKeyEnd;
    if (extremo && shift.testFlag(Qt::ControlModifier) && Lista->count() > 0) {
        Lista->setCurrentRow(keyCode == ui::vbKeyHome ? 0 : Lista->count() - 1);
        Lista_Click();
        keyCode = 0;
        return;
    }
    PesquisaBase::Form_KeyDown(keyCode, shift);
}
