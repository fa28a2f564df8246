// Stands in for the program an update installs: once started, it tells
// the test's local server so, with the folder it runs in, and ends.
#include <QCoreApplication>
#include <QDir>
#include <QLocalSocket>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocalSocket socket;
    socket.connectToServer(qEnvironmentVariable("VELTOCAD_PROVA_AGGIORNAMENTO"));
    if (!socket.waitForConnected(30000))
        return 1;
    socket.write(QDir::currentPath().toUtf8() + '\n');
    socket.waitForBytesWritten(30000);
    socket.disconnectFromServer();
    return 0;
}
