#include "esportazionedxf.h"

#include "app/esportadxfdwg.h"
#include "app/mainwindow.h"
#include "filedialoganswer.h"

bool esportaPianoDxf(MainWindow* window, const QString& path)
{
    const ChiediScelteDxfDwg vecchio = impostaChiediScelteDxfDwg([](bool, ScelteEsportaDxfDwg& scelte) {
        scelte.tipo = 1;
        scelte.versione = 8;
        return true;
    });
    FileDialogAnswer file(path);
    EsportaDxfDwg(window, nullptr, window, 0, nullptr);
    impostaChiediScelteDxfDwg(vecchio);
    return file.seen() && file.failures().isEmpty();
}
