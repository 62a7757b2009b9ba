/*
 * Configures PesquisaBase as a list over Bairro, filtered by the session's city, and adds two
 * keyboard jumps ahead of the base's key handling.
 */
#include "registries/PesquisaBairro.h"

#include "platform/ui/Keys.h"
#include "platform/ui/LongListBox.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // devolveTexto makes the base hand back Descricao, although campoChave is Cep.
    return {.nome = QStringLiteral("PesquisaBairro"), .lista = QStringLiteral("CmbBairro"),
            .tabela = QStringLiteral("Bairro"), .indice = QStringLiteral("Bairro2"),
            .campoTexto = QStringLiteral("Descricao"), .campoChave = QStringLiteral("Cep"), .digitosChave = 0,
            .variavel = &Session::CodigoSelecionadoBairro,
            .dicaJanela = QStringLiteral("Tela de consulta de bairros já cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos bairros já cadastrados."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta de bairros já cadastrados."),
            .largura = 5895, .altura = 3480, .topoFaixa = 3120, .acimaDoCentro = 200, .devolveTexto = true};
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
    // The count is tested because an empty list would give row -1 for End; the keys then go on to
    // the base.
    if (extremo && shift.testFlag(Qt::ControlModifier) && Lista->count() > 0) {
        Lista->setCurrentRow(keyCode == ui::vbKeyHome ? 0 : Lista->count() - 1);
        // Brings the edit line into step with the new row, since Enter hands back what the edit
        // line holds.
        Lista_Click();
        // Zeroed and returned at once, so that the base does not act on the key too.
        keyCode = 0;
        return;
    }
    PesquisaBase::Form_KeyDown(keyCode, shift);
}
