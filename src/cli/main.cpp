// lyrorder-cli: the support and automation tool.

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "lyrorder-cli\n";
    return 0;
}
