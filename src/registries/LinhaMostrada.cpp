/*
 * Remembers a table row as a window showed it and later tells whether the stored row still
 * matches. guarda or guardaComoEsta takes the snapshot: key, compared fields, derived figures and
 * a mark of the recordset. confere seeks the key again and answers equal, changed or deleted, but
 * throws when the difference comes from this desk's own writes. exigeIgual turns the remaining
 * differences into exceptions, for callers that must stop on them.
 */
#include "registries/LinhaMostrada.h"

#include "platform/db/Recordset.h"

namespace {

// A field named in `so` that the row lacks is none the window could show.
QStringList nomesComparados(const db::Recordset& rs, const CamposComparados& comparados) {
    // With derived figures and no explicit list, only the figures are compared and no field by
    // itself.
    if (comparados.derivados && comparados.so.isEmpty()) return {};
    QStringList daLinha;
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const QString nome = rs.field(i).name();
        // Exclusion comes first, so a name in both lists is left out: fields Codigo, Nome, Saldo
        // with menos {saldo} and so {nome, Saldo} give {nome}.
        if (!comparados.menos.contains(nome, Qt::CaseInsensitive)) daLinha.append(nome);
    }
    if (comparados.so.isEmpty()) return daLinha;
    QStringList nomes;
    for (const QString& nome : comparados.so)
        if (daLinha.contains(nome, Qt::CaseInsensitive)) nomes.append(nome);
    return nomes;
}

QStringList todosOsCampos(const db::Recordset& rs) {
    QStringList nomes;
    for (int i = 0; i < rs.fieldCount(); ++i) nomes.append(rs.field(i).name());
    return nomes;
}

QVariantList camposDa(const db::Recordset& rs, const QStringList& nomes) {
    QVariantList campos;
    for (const QString& nome : nomes) campos.append(rs[nome].value());
    return campos;
}

}  // namespace

void LinhaMostrada::guarda(const db::Recordset& rs, const QString& codigo, const CamposComparados& comparados) {
    guarda(rs, QVariantList{codigo}, comparados);
}

// Needs rs positioned on the row shown. campos_ runs parallel to nomes_, and valoresSeguidos_ to
// seguidos_, so each pair must be replaced together.
void LinhaMostrada::guarda(const db::Recordset& rs, const QVariantList& chave, const CamposComparados& comparados) {
    chave_ = chave;
    nomes_ = nomesComparados(rs, comparados);
    campos_ = camposDa(rs, nomes_);
    soDeOutraMesa_ = comparados.soDeOutraMesa;
    derivados_ = comparados.derivados;
    derivadosMostrados_ = derivados_ ? derivados_(rs) : QVariantList();
    // Figures worked out from the row may come from any of its fields.
    seguidos_ = derivados_ ? todosOsCampos(rs) : nomes_;
    valoresSeguidos_ = derivados_ ? camposDa(rs, seguidos_) : campos_;
    marca_ = rs.mark();
    ausente_ = false;
}

void LinhaMostrada::guardaComoEsta(db::Recordset& rs, const QString& indice, const QVariantList& chave,
                                   const CamposComparados& comparados) {
    rs.setIndex(indice);
    rs.seek(chave);
    if (!rs.noMatch()) return guarda(rs, chave, comparados);
    // Clears the previous snapshot before the key and mark are set, since it would wipe them too.
    // The absence itself is what gets remembered.
    esquece();
    chave_ = chave;
    marca_ = rs.mark();
    ausente_ = true;
}

void LinhaMostrada::esquece() {
    chave_.clear();
    nomes_.clear();
    campos_.clear();
    soDeOutraMesa_.clear();
    derivados_ = nullptr;
    derivadosMostrados_.clear();
    seguidos_.clear();
    valoresSeguidos_.clear();
    marca_ = {};
    ausente_ = false;
}

bool LinhaMostrada::soDestaMesa(const db::Recordset& rs) const {
    // An absent row has no shown values to hand over, hence the null pointer.
    return rs.changedOnlyHere(marca_, seguidos_, ausente_ ? nullptr : &valoresSeguidos_);
}

// A field the table's layout says other entries' writes recompute (the
// interest, the units on hand, a balance) is never compared: such a write
// changed nothing the clerk did.
bool LinhaMostrada::iguais(const db::Recordset& rs, const QStringList& nomes, bool comDerivados) const {
    // Walks nomes_, not the list passed in, so that i keeps pointing at the matching value in
    // campos_; nomes only filters.
    for (qsizetype i = 0; i < nomes_.size(); ++i) {
        if (!nomes.contains(nomes_[i], Qt::CaseInsensitive)) continue;
        const db::Field campo = rs[nomes_[i]];
        if (!campo.recomputedByOtherWrites() && campo.value() != campos_[i]) return false;
    }
    return !comDerivados || !derivados_ || derivados_(rs) == derivadosMostrados_;
}

// Moves rs to the key and changes its current index. A row remembered as absent is equal while it
// is still missing, and changed once another desk has created it.
LinhaMostrada::Situacao LinhaMostrada::confere(db::Recordset& rs, const QString& indice) const {
    rs.setIndex(indice);
    rs.seek(chave_);
    if (rs.noMatch()) {
        if (ausente_) return Situacao::Igual;
        if (soDestaMesa(rs)) throw ExcluidoNestaMesa();
        return Situacao::Excluida;
    }
    if (ausente_) {
        if (soDestaMesa(rs)) throw AlteradoNestaMesa();
        return Situacao::Alterada;
    }
    // Values decide before authorship: a row rewritten with the same contents still counts as
    // equal.
    if (iguais(rs, nomes_, true)) return Situacao::Igual;
    if (!soDestaMesa(rs)) return Situacao::Alterada;
    // This desk's own change: what it wrote of the fields compared only
    // against other desks is taken as shown.
    QStringList vistos = nomes_;
    // Works on a copy, as nomes_ must stay aligned with campos_. If Nivel is in soDeOutraMesa_ and
    // this desk changed it from 1 to 2, the first comparison fails and this one passes; the same
    // change by another desk has already returned Alterada.
    vistos.removeIf([this](const QString& nome) { return soDeOutraMesa_.contains(nome, Qt::CaseInsensitive); });
    if (iguais(rs, vistos, true)) return Situacao::Igual;
    throw AlteradoNestaMesa();
}

// For a caller that already found the row gone: it never returns, and only picks which exception
// tells who deleted it.
void LinhaMostrada::recusaExcluida(const db::Recordset& rs) const {
    if (soDestaMesa(rs)) throw ExcluidoNestaMesa();
    throw RegistroExcluido();
}

// Empty text read stands for a deleted row, but equality is tested first: "Ana" against "" is
// Excluida, "" against "" is Igual.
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

// The exceptions for this desk's own changes leave confere directly, before recusa is reached.
void LinhaMostrada::exigeIgual(db::Recordset& rs, const QString& indice) const { recusa(confere(rs, indice)); }
