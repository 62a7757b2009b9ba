/*
 * Checks that a database's desk is seen alive by its id while held, and that the ".mesas" folder
 * ends up empty. One test releases the hold within its own process; the other kills a forked child
 * that sent its id through a pipe.
 */
#include "platform/db/Presence.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString banco(const QTemporaryDir& pasta) { return pasta.filePath("Dados.mdb"); }

TEST(Presence, HeldWhileTheDeskRunsGoneOnceItLetsGo) {
    QTemporaryDir pasta;
    db::Presence mesa = db::Presence::hold(banco(pasta));
    const QString id = mesa.id();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(db::Presence::isAlive(banco(pasta), id));
    EXPECT_TRUE(db::Presence::isAlive(banco(pasta), id)) << "testing takes nothing away";

    db::Presence movida = std::move(mesa);
    EXPECT_TRUE(db::Presence::isAlive(banco(pasta), id));
    // The move carried the hold along; overwriting its new owner with an empty Presence ends it.
    movida = db::Presence();
    EXPECT_FALSE(db::Presence::isAlive(banco(pasta), id));
    EXPECT_FALSE(db::Presence::isAlive(banco(pasta), "nunca-existiu"));
    EXPECT_FALSE(db::Presence::isAlive(banco(pasta), ""));
    EXPECT_TRUE(QDir(banco(pasta) + ".mesas").isEmpty());
}

// A desk killed outright frees nothing itself: the system drops its lock.
TEST(Presence, ADeskKilledOutrightIsSeenGone) {
    QTemporaryDir pasta;
    int ida[2], volta[2];
    ASSERT_EQ(pipe(ida), 0);
    ASSERT_EQ(pipe(volta), 0);
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        db::Presence mesa = db::Presence::hold(banco(pasta));
        const QByteArray id = mesa.id().toLatin1();
        // Sent only once the hold is taken, so the parent's blocking read cannot let it test too
        // early.
        if (write(ida[1], id.constData(), size_t(id.size())) != id.size()) _exit(1);
        char c;
        (void)!read(volta[0], &c, 1);  // holds until it is killed
        _exit(0);
    }
    // Zeroed and read one byte short, so the id stays terminated.
    char lido[64] = {};
    ASSERT_GT(read(ida[0], lido, sizeof lido - 1), 0);
    const QString id = QString::fromLatin1(lido);
    EXPECT_TRUE(db::Presence::isAlive(banco(pasta), id));
    EXPECT_TRUE(db::Presence::anyAlive(banco(pasta)));
    kill(filho, SIGKILL);
    // kill only sends the signal; waiting ensures the child's lock is gone before the next test.
    waitpid(filho, nullptr, 0);
    // The only Presence call after the kill, so the leftover file must go here.
    EXPECT_FALSE(db::Presence::anyAlive(banco(pasta)));
    EXPECT_TRUE(QDir(banco(pasta) + ".mesas").isEmpty()) << "the file of the desk gone is left";
    for (int fd : {ida[0], ida[1], volta[0], volta[1]}) close(fd);
}

}  // namespace
