#pragma once

#include <cstdint>
#include <vector>

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"
#include "core/registrotipi.h"

class CTipoCloudRec;
class Documento;
class QAbstractButton;
class QGraphicsItem;
class QPolygonF;

namespace Ui {
class DialogDeletePointsCloud;
}

// The cleaning of clouds' points: hiding or thinning them inside or outside
// a region in plan and a height band, and making named groups of the points
// drawn. Every Apply only hides; OK deletes the hidden points for good, or
// splits the cloud into its groups. Modeless: it closes, as Cancel, when a
// cloud it holds leaves the drawing.
//
// What works on a whole cloud without the dialog is here too: the thinning
// to a spacing, which the import runs on every new cloud, and the deletion
// of the hidden points.
class DialogDeletePointsCloud : public QDialog
{
    Q_OBJECT

public:
    // The document is the parent's when not given (the window is one).
    explicit DialogDeletePointsCloud(QWidget* parent, Documento* document = nullptr);
    ~DialogDeletePointsCloud() override;

    // Keeps one point per cube of side distance (cm) inside the cloud's
    // plan rectangle at any height and deletes the rest; the points left.
    // A distance of 0 or less thins nothing.
    static int semplificaCloud(CTipoCloudRec* cloud, double distance);
    // Deletes the hidden points of every part, then fits the rectangle,
    // position, 3D bounds and section plane to the points left. The stored
    // count is the caller's.
    static void aggiornaPuntiCancellati(CTipoCloudRec* cloud);

    // The region a selected shape of the kind gives: its outline in the
    // scene and, for a solid, its base and top above its floor's level;
    // false for a flat shape, which holds every height.
    using Volume = bool (*)(QGraphicsItem* item, QPolygonF& contorno, double& base, double& cima);
    // The kinds' rows: the other kinds give no region.
    static const RegistroTipi<Volume>& volumi();

    // A cloud holds at most this many groups: a point's group is one byte.
    static constexpr int kMassimoGruppi = 256;

    // Points of all parts of the clouds held.
    std::uint64_t numeroPunti() const;
    QVector<CTipoCloudRec*> nuvole() const;
    const QVector<poly3D>& prismi() const { return m_prismi; }
    const QVector<std::uint64_t>& dimensioniGruppi() const { return m_dimensioniGruppi; }
    std::uint64_t rimanenti() const { return m_rimanenti; }

public slots:
    // Escape, the close box and Cancel: every point drawn again.
    void reject() override;

signals:
    // OK changed the clouds: the 3D model is to be built again.
    void modelloDaRifare();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_pushButton_ingombro_clicked();
    void on_pushButton_spessoresez_clicked();
    void on_radioButton_cancella_clicked();
    void on_radioButton_semplifica_clicked();
    void on_lineEdit_distanzaMinima_editingFinished();
    void on_checkBox_riduci_finestra_clicked(bool checked);
    void on_pushButton_creaGruppo_clicked();

private:
    void calculateZMinMax(bool unused);
    bool needLocalVolume() const;
    void controllaPoligoniCLoud();
    void applica();
    void semplifica();
    void view3DDelete();
    void deletePointsClouds(bool interni);
    void resetDeleted();
    void resetGroups();
    void aggiornaNumeroPunti(std::uint64_t total, std::uint64_t remaining);
    void enableCtrl(bool on);
    void conferma();
    void creaGruppi();
    // The clouds held that are still in the drawing.
    QVector<CTipoCloudRec*> vive() const;
    void aggiungiNuvola(CTipoCloudRec* cloud);
    // A cloud held left the drawing: close as Cancel, once events run.
    void nuvolaUscita();
    void ridisegna();
    // While a thinning lets events run, the dialog's own controls are off.
    void inRiduzione(bool running);

    Ui::DialogDeletePointsCloud* ui;
    Documento* m_document = nullptr;
    float m_zTop;
    float m_zBottom;
    QVector<poly3D> m_prismi;
    QVector<QPointer<CTipoCloudRec>> m_nuvole;
    double m_distanzaMinima = 2.0;
    bool m_cancella = true;
    bool m_semplifica = false;
    std::uint64_t m_totale = 0;
    std::uint64_t m_rimanenti = 0;
    std::uint64_t m_totaleIniziale = 0;
    bool m_applicato = false;
    bool m_gruppiCreati = false;
    std::vector<std::vector<quint8>> m_gruppoPunti;
    QVector<QString> m_nomiGruppi;
    QVector<std::uint64_t> m_dimensioniGruppi;
    bool m_riducendo = false;
    // A cloud held left: the dialog closes as Cancel.
    bool m_chiusuraChiesta = false;
};
