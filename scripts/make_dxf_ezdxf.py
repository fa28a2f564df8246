#!/usr/bin/python3
"""Writes DXF drawings with ezdxf (Debian's python3-ezdxf), an independent
writer: each version from R12 to 2018, ASCII and binary, with every entity
kind ezdxf writes for that version. The import test reads them back and
compares them with ezdxf's own reading.

usage: make_dxf_ezdxf.py <folder>
"""
import math
import os
import sys

import ezdxf
from ezdxf.math import Vec2, Vec3

VERSIONS = ["R12", "R2000", "R2004", "R2007", "R2010", "R2013", "R2018"]


def drawing(version):
    doc = ezdxf.new(version, setup=True)
    msp = doc.modelspace()
    doc.layers.add("Muri", color=1)
    doc.layers.add("Arredi", color=3)
    r12 = version == "R12"
    # A frame that holds everything but the curves beyond its sides.
    frame = [(0, 0), (1000, 0), (1000, 600), (0, 600)]
    if r12:
        msp.add_polyline2d(frame, close=True, dxfattribs={"layer": "Muri"})
    else:
        msp.add_lwpolyline(frame, close=True, dxfattribs={"layer": "Muri"})
    msp.add_line((50, 50), (300, 120), dxfattribs={"layer": "Muri"})
    msp.add_circle((150, 300), 60, dxfattribs={"layer": "Arredi"})
    msp.add_arc((400, 300), 80, 30, 210)
    # The circle below the frame's bottom: the box reaches its edge.
    msp.add_circle((500, -40), 100)
    msp.add_point((700, 100))
    msp.add_solid([(600, 400), (650, 400), (600, 450), (650, 450)])
    msp.add_trace([(700, 400), (750, 400), (700, 450), (750, 450)])
    msp.add_3dface([(800, 400, 0), (850, 400, 10), (850, 450, 20), (800, 450, 0)])
    msp.add_text("Città Ø 12", dxfattribs={"insert": (100, 500), "height": 20})
    msp.add_polyline3d([(100, 150, 0), (200, 160, 30), (250, 220, 10)])
    mesh = msp.add_polymesh((3, 3))
    for m in range(3):
        for n in range(3):
            mesh.set_mesh_vertex((m, n), (550 + 30 * m, 150 + 30 * n, 10 * (m + n)))
    face = msp.add_polyface()
    face.append_face([(650, 200, 0), (700, 200, 0), (700, 250, 20), (650, 250, 20)])
    block = doc.blocks.new("Porta")
    block.add_line((0, 0), (90, 0))
    block.add_arc((0, 0), 90, 0, 90)
    block.add_attdef("NUMERO", (10, 10), dxfattribs={"height": 8})
    ref = msp.add_blockref("Porta", (300, 400), dxfattribs={"rotation": 30})
    ref.add_auto_attribs({"NUMERO": "P1"})
    dim = msp.add_linear_dim(base=(50, 560), p1=(50, 530), p2=(250, 530))
    dim.render()
    if not r12:
        msp.add_ellipse((800, 300), major_axis=(120, 0), ratio=0.5)
        # An elliptical arc past the frame's right side.
        msp.add_ellipse((950, 300), major_axis=(0, 100), ratio=0.6, start_param=-math.pi / 2, end_param=math.pi / 2)
        msp.add_lwpolyline([(300, 200, 0, 0, 0.5), (360, 200, 0, 0, 0), (360, 250)], format="xyseb")
        msp.add_mtext("Prima riga\\PSeconda", dxfattribs={"insert": (500, 550), "char_height": 15})
        # A spline by its control points, and one by its fit points with
        # its end tangents, both above the frame's top.
        msp.add_open_spline([(100, 580), (200, 700), (300, 650), (400, 590)])
        # An arch through its fit points, rising well above the middle one.
        fit = msp.add_spline([(450, 590), (480, 690), (650, 590)])
        fit.dxf.start_tangent = Vec3(0, 1, 0)
        fit.dxf.end_tangent = Vec3(0, -1, 0)
        hatch = msp.add_hatch(color=2)
        hatch.paths.add_polyline_path([(600, 500), (700, 500), (700, 550), (600, 550)], is_closed=True)
        patterned = msp.add_hatch(color=4)
        patterned.set_pattern_fill("ANSI31", scale=2)
        patterned.paths.add_polyline_path([(750, 500), (850, 500), (850, 550)], is_closed=True)
        msp.add_leader([(900, 100), (950, 150), (980, 150)])
        msp.add_xline((500, 500), (1, 1))
        msp.add_ray((500, 500), (1, 0))
        msp.add_mline([(100, 50), (200, 50), (200, 100)])
        m = msp.add_mesh()
        with m.edit_data() as data:
            data.vertices = [(880, 200, 0), (920, 200, 0), (920, 240, 0), (880, 240, 0)]
            data.faces = [(0, 1, 2, 3)]
        # The kinds the import makes nothing of, each inside the frame.
        msp.add_body()
        msp.add_shape("SQ", insert=(450, 60), size=10)
        msp.add_wipeout([(500, 60), (540, 60), (540, 90), (500, 90)])
        msp.add_helix(radius=20, pitch=5, turns=2).translate(600, 60, 0)
        note = msp.add_multileader_mtext("Standard")
        note.set_content("Nota")
        note.add_leader_line(ezdxf.render.mleader.ConnectionSide.left, [Vec2(700, 60)])
        note.build(insert=Vec2(760, 80))
        msp.add_underlay(doc.add_underlay_def("piano.pdf", fmt="pdf", name="1"), insert=(800, 20), scale=(10, 10, 1))
        area = msp.add_mpolygon()
        area.paths.add_polyline_path([(850, 20), (900, 20), (900, 60)], is_closed=True)
        if version >= "R2007":
            msp.add_extruded_surface()
    return doc


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for version in VERSIONS:
        doc = drawing(version)
        doc.saveas(os.path.join(folder, "ezdxf-%s.dxf" % version))
        doc.saveas(os.path.join(folder, "ezdxf-%s-binario.dxf" % version), fmt="bin")
    return 0


if __name__ == "__main__":
    sys.exit(main())
