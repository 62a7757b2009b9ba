/*
 * Lists the windows by name, makes one from its name, gives the reason a button may go without an
 * action, and gathers the class names found in a window. Listing and making both put the table of
 * unnamed windows before the form registry, so a name in both is listed from the table and made by
 * its factory. Making a window registers nothing itself, so a registered name counts on the
 * registration done earlier, as the listing does.
 */
#include "CadaJanela.h"

#include "JanelasSemNome.h"

#include "app/janelas/TodasAsJanelas.h"
#include "platform/ui/FormRegistry.h"

#include <map>

std::vector<std::string> nomesDasJanelas() {
    RegistraTodasAsJanelas();
    std::vector<std::string> nomes;
    for (const auto& [nome, fabrica] : janelasSemNome()) nomes.push_back(nome.toStdString());
    for (const QString& nome : ui::registeredForms())
        if (!janelasSemNome().contains(nome)) nomes.push_back(nome.toStdString());
    return nomes;
}

std::unique_ptr<ui::Form> cria(const QString& nome) {
    const auto entrada = janelasSemNome().find(nome);
    return entrada != janelasSemNome().end() ? entrada->second() : ui::createForm(nome);
}

// Null means no reason is known: "FrmFatura" with "CmdCR" gives one, with "CmdLocalC" null. The
// text returned is a literal, never to be freed.
const char* semAcao(const std::string& janela, const QString& botao) {
    static const std::map<QString, const char*> emToda = {
        {"CmdPergunta", "never shown: the window calls its question routine directly"},
    };
    // The quote's worksheet is also the face of its approval and its closing.
    static const std::map<QString, const char*> daCotacao = {
        {"CmdLocalC", "the pickup place is looked up by Enter in its empty box"},
        {"CmdLocalE", "the delivery place is looked up by Enter in its empty box"},
        {"CmdDataPrevisao", "the delivery date's button has no action"},
    };
    // Copies daCotacao on the first call, so that map must stand above it.
    static const std::map<std::string, std::map<QString, const char*>> porJanela = {
        {"FrmOrcamento", daCotacao},
        {"FrmAprovacao", daCotacao},
        {"FrmFechaOrcamento", daCotacao},
        {"FrmFatura", {{"CmdCR", "the receivables command has no action"}}},
        {"FrmBaixaConhecimento",
         {{"CmdExtornaBA", "reversing a settlement is no part of the system: the button only shows its state"},
          {"CmdExtornaBS", "reversing a settlement is no part of the system: the button only shows its state"}}},
        {"FrmLancMotorista", {{"CmdData", "the calendar is reached by F2; the button reacts to nothing"}}},
    };
    if (const auto geral = emToda.find(botao); geral != emToda.end()) return geral->second;
    const auto daJanela = porJanela.find(janela);
    if (daJanela == porJanela.end()) return nullptr;
    const auto razao = daJanela->second.find(botao);
    return razao != daJanela->second.end() ? razao->second : nullptr;
}

QSet<QString> classesDa(const ui::Form& janela) {
    QSet<QString> classes;
    // findChildren goes down through all levels but leaves out the window itself, so the list
    // starts with it.
    QList<const QObject*> objetos{&janela};
    for (const QObject* parte : janela.findChildren<QObject*>()) objetos << parte;
    // Each climb ends past QObject, whose superclass is null; a class without Q_OBJECT counts
    // under its nearest base that has it.
    for (const QObject* objeto : objetos)
        for (const QMetaObject* classe = objeto->metaObject(); classe; classe = classe->superClass())
            classes.insert(QString::fromLatin1(classe->className()));
    return classes;
}
