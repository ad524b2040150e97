#include "ui_test_main.h"
class T : public QObject { Q_OBJECT private slots: void nothing() {} };
VANTREL_UI_TEST_MAIN(T)
#include "program_test.moc"
