#pragma once

class CTipoCloudRec;

// The cleaning of a cloud's points. What works on a whole cloud without the
// dialog is here: the thinning to a spacing, which the import runs on every
// new cloud, and the deletion of the hidden points.
class DialogDeletePointsCloud
{
public:
    // Keeps one point per cube of side distance (cm) inside the cloud's
    // plan rectangle at any height and deletes the rest; the points left.
    // A distance of 0 or less thins nothing.
    static int semplificaCloud(CTipoCloudRec* cloud, double distance);
    // Deletes the hidden points of every part, then fits the rectangle,
    // position, 3D bounds and section plane to the points left. The stored
    // count is the caller's.
    static void aggiornaPuntiCancellati(CTipoCloudRec* cloud);

    // Whether cleaning acts on the points inside the region ("- Interni")
    // or outside: the same for every dialog and the thinning, for the run.
    static bool pointisInt();
    static void setPointisInt(bool inside);
};
