#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

// Points the per-user folders (settings, data, documents) at a private
// temporary folder before the application exists, so no test ever reads or
// writes the user's own files.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString root() const { return m_dir.path(); }
    static TestEnvironment* current();

    // The names that decide where the program keeps its settings.
    static void nameApplication();
    // The program's settings folder inside the private one.
    static QString appDataDir();

private:
    QTemporaryDir m_dir;
};

// Like QTEST_MAIN, with the private folders and the program's names.
#define VELTOCAD_TEST_MAIN(TestObject)                                                                       \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        TestEnvironment environment;                                                                         \
        QApplication app(argc, argv);                                                                        \
        TestEnvironment::nameApplication();                                                                  \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
