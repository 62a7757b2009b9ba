#include "registries/LinhaMostrada.h"

#include "platform/db/Recordset.h"

namespace {

// A field named in `so` that the row lacks is none the window could show.
QStringList nomesComparados(const db::Recordset& rs, const CamposComparados& comparados) {
    if (comparados.derivados && comparados.so.isEmpty()) return {};
    QStringList daLinha;
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const QString nome = rs.field(i).name();
        if (!comparados.menos.contains(nome, Qt::CaseInsensitive)) daLinha.append(nome);
    }
    if (comparados.so.isEmpty()) return daLinha;
    QStringList nomes;
    for (const QString& nome : comparados.so)
        if (daLinha.contains(nome, Qt::CaseInsensitive)) nomes.append(nome);
    return nomes;
}

QVariantList camposDa(const db::Recordset& rs, const QStringList& nomes) {
    QVariantList campos;
    for (const QString& nome : nomes) campos.append(rs[nome].value());
    return campos;
}

// The fields of the row as found again against those shown, but for those
// the table's layout says other entries' writes recompute (the interest, the
// units on hand, a balance): such a write changed nothing the clerk did.
bool mesmosCampos(const db::Recordset& rs, const QStringList& nomes, const QVariantList& mostrados) {
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        const db::Field campo = rs[nomes[i]];
        if (!campo.recomputedByOtherWrites() && campo.value() != mostrados[i]) return false;
    }
    return true;
}

}  // namespace

void LinhaMostrada::guarda(const db::Recordset& rs, const QString& codigo, const CamposComparados& comparados) {
    guarda(rs, QVariantList{codigo}, comparados);
}

void LinhaMostrada::guarda(const db::Recordset& rs, const QVariantList& chave, const CamposComparados& comparados) {
    chave_ = chave;
    nomes_ = nomesComparados(rs, comparados);
    campos_ = camposDa(rs, nomes_);
    derivados_ = comparados.derivados;
    derivadosMostrados_ = derivados_ ? derivados_(rs) : QVariantList();
    ausente_ = false;
}

void LinhaMostrada::guardaComoEsta(db::Recordset& rs, const QString& indice, const QVariantList& chave,
                                   const CamposComparados& comparados) {
    rs.setIndex(indice);
    rs.seek(chave);
    if (!rs.noMatch()) return guarda(rs, chave, comparados);
    esquece();
    chave_ = chave;
    ausente_ = true;
}

void LinhaMostrada::esquece() {
    chave_.clear();
    nomes_.clear();
    campos_.clear();
    derivados_ = nullptr;
    derivadosMostrados_.clear();
    ausente_ = false;
}

LinhaMostrada::Situacao LinhaMostrada::confere(db::Recordset& rs, const QString& indice) const {
    rs.setIndex(indice);
    rs.seek(chave_);
    if (rs.noMatch()) return ausente_ ? Situacao::Igual : Situacao::Excluida;
    if (ausente_) return Situacao::Alterada;
    const bool iguais = mesmosCampos(rs, nomes_, campos_) && (!derivados_ || derivados_(rs) == derivadosMostrados_);
    return iguais ? Situacao::Igual : Situacao::Alterada;
}

LinhaMostrada::Situacao LinhaMostrada::confere(const QString& mostrado, const QString& lido) {
    if (lido == mostrado) return Situacao::Igual;
    return lido.isEmpty() ? Situacao::Excluida : Situacao::Alterada;
}

namespace {

void recusa(LinhaMostrada::Situacao situacao) {
    switch (situacao) {
    case LinhaMostrada::Situacao::Igual: return;
    case LinhaMostrada::Situacao::Excluida: throw RegistroExcluido();
    case LinhaMostrada::Situacao::Alterada: throw RegistroAlterado();
    }
}

}  // namespace

void LinhaMostrada::exigeIgual(const QString& mostrado, const QString& lido) { recusa(confere(mostrado, lido)); }

void LinhaMostrada::exigeIgual(db::Recordset& rs, const QString& indice) const { recusa(confere(rs, indice)); }

