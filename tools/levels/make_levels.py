#!/usr/bin/env python3
"""Writes the level assets 7 to 30 (assets/Data/LevelData/LevelN.json) from the
layouts and waves drawn below. Levels 1 to 6 are the tutorial boards and are kept
as they are in the repository.

A layout is eight rows of eight characters, the top row first:

  c  cube of a random colour      g b r y  cube of that colour
  #  hole                         L        balloon
  o  balloon of a random colour   C        plank of a random colour
  p  crate, one layer             q        crate, two layers
  P  crate, three layers          S        steel plate
  Z  sneakers                     K        basket
  M  milk carton                  D        dandelion
  H  rocking horse (2x2; its other three cells are '+', right and below)
  l  log      2  two-cell log (next cell '+')   3  three-cell log (next two '+')
  B  bomb     |  column rocket    -  row rocket  O  colour ball
  +  covered by a multi-cell obstacle to its left / above

An optional second drawing `pop` marks the cells with a pop panel ('*').

Run from the repository root:  python3 tools/levels/make_levels.py [N...]
(only the levels named, or all). After a change, measure it with both players, e.g.
  build/tools/cubesiege-levels report --levels 1-30 --plays 200 --out docs/difficulty/greedy
  build/tools/cubesiege-levels report --levels 1-30 --plays 200 --bot casual \
      --out docs/difficulty/casual
"""
import json
import os
import sys

PIECES = {
    'c': 1001, 'g': 1, 'b': 2, 'r': 3, 'y': 4, 'B': 5, '|': 6, '-': 7, 'O': 8,
    'L': 9, 'P': 10, 'p': 101, 'q': 102, 'H': 11, 'S': 13, '#': 14, 'Z': 15,
    'K': 17, 'M': 19, 'D': 20, 'l': 21, '2': 22, '3': 23, 'C': 1002, 'o': 1003,
}

# Attacker kinds, in monsterCount order.
GRUNT, SCOUT, PHANTOM, SHIELD, OGRE, WARLORD = range(6)


def wave(speed, counts, delay=(1.5, 4.5), road=8.0):
    full = [0] * 6
    for kind, n in counts.items():
        full[kind] = n
    return {"moveSpeedFactor": speed, "minSpawnDelay": delay[0], "maxSpawnDelay": delay[1],
            "minRandomRoadTime": 0, "maxRandomRoadTime": road, "waveType": 1, "bossId": 0,
            "bossHp": 0, "monsterCount": full}


def boss(boss_id, hp, speed=5, delay=(1.5, 5), road=2):
    return {"moveSpeedFactor": speed, "minSpawnDelay": delay[0], "maxSpawnDelay": delay[1],
            "minRandomRoadTime": 0, "maxRandomRoadTime": road, "waveType": 2,
            "bossId": boss_id, "bossHp": hp, "monsterCount": [0, 0, 0, 0, 0, 0]}


def waves(speed, step, counts_list, delay=(1.5, 4.5), road=8.0):
    """Ordinary waves whose speed rises by `step` from wave to wave."""
    return [wave(round(speed + i * step, 2), c, delay, road) for i, c in enumerate(counts_list)]


G, S_, PH, SH, OG, WL = GRUNT, SCOUT, PHANTOM, SHIELD, OGRE, WARLORD

LEVELS = {}


def level(n, lives, difficulty, layout, wave_list, pop=None, press=1.0):
    """`press` (measured with the difficulty report) multiplies the attackers of the
    ordinary waves and how often they come."""
    LEVELS[n] = dict(lives=lives, difficulty=difficulty, layout=layout, waves=wave_list, pop=pop,
                     press=press)


# ---- stage 1: holes, balloons of any colour and of one colour; the first boss ---------

level(7, 5, 2, """
    #cccccc#
    cccccccc
    cccccccc
    ccc##ccc
    ccc##ccc
    cccccccc
    cccccccc
    #cccccc#
""", waves(16.0, 0.5, [{G: 10}, {G: 8, S_: 3}, {G: 9, S_: 3, PH: 2}]),
      press=4.0)


level(8, 5, 2, """
    cccccccc
    cLccccLc
    ccLccLcc
    cccccccc
    cccccccc
    ccLccLcc
    cLccccLc
    cccccccc
""", waves(16.4, 0.5, [{G: 10, S_: 2}, {G: 9, PH: 3}, {G: 10, S_: 3, SH: 2}]),
      press=6.5)


level(9, 5, 2, """
    cccccccc
    cccoocc#
    ccoccocc
    cocccco#
    cocccco#
    ccoccocc
    cccoocc#
    cccccccc
""", waves(16.7, 0.5, [{G: 11, S_: 2}, {G: 8, PH: 3, SH: 2}, {G: 10, S_: 4, OG: 1}, {G: 10, S_: 3, SH: 3}]),
      press=4.5)


level(10, 5, 3, """
    cccccccc
    coccccoc
    cccccccc
    #coccoc#
    ##cccc##
    cccccccc
    cLccccLc
    cccccccc
""", waves(17.1, 0.5, [{G: 12, S_: 4}, {G: 9, PH: 3, SH: 3}, {G: 10, S_: 4, OG: 2}]) + [boss(1, 300)],
      press=4.6)


# ---- stage 2: pop panels, steel, sneakers, milk cartons, and all of them together ------

level(11, 4, 2, """
    cccccccc
    cccccccc
    cccccccc
    cc#cc#cc
    cccccccc
    cccccccc
    cccccccc
    cccccccc
""", waves(17.4, 0.5, [{G: 12, S_: 3}, {G: 9, PH: 3, SH: 3}, {G: 11, S_: 4, OG: 1, WL: 1}, {G: 12, S_: 3, SH: 2}]),
      pop="""
    ........
    .*....*.
    ..*..*..
    ........
    ........
    .**..**.
    ........
    ........
""",
      press=3.8)


level(12, 4, 2, """
    cccccccc
    cccccccc
    cScccScc
    cccccccc
    SccSSccS
    cccccccc
    ccScScc#
    cccccc##
""", waves(17.8, 0.5, [{G: 12, S_: 4}, {G: 10, PH: 3, SH: 3}, {G: 12, S_: 4, OG: 2}, {G: 12, S_: 3, SH: 2, WL: 1}]),
      press=3.6)


level(13, 4, 2, """
    cccccccc
    cccccccc
    cZccccZc
    cccZZccc
    cccccccc
    ZccccccZ
    cccccccc
    #cccccc#
""", waves(18.1, 0.5, [{G: 12, S_: 4}, {G: 10, PH: 4, SH: 3}, {G: 12, S_: 4, OG: 2}, {G: 12, S_: 4, SH: 3, WL: 1}]),
      press=4.6)


level(14, 4, 3, """
    cccccccc
    ccMccMcc
    cccccccc
    #cccccc#
    #cMccMc#
    cccccccc
    cccccccc
    cccccccc
""", waves(18.4, 0.5, [{G: 13, S_: 4}, {G: 10, PH: 4, SH: 3}, {G: 12, S_: 4, OG: 2, WL: 1}, {G: 13, S_: 4, SH: 3, WL: 1}]),
      press=4.3)


level(15, 4, 3, """
    cccccccc
    cocccoZc
    cccLcccc
    #ccSScc#
    ##cccc##
    ccZcccMc
    cccccccc
    cccccccc
""", waves(18.8, 0.5, [{G: 13, S_: 4}, {G: 10, PH: 4, SH: 4}, {G: 13, S_: 4, OG: 2, WL: 1}, {G: 13, S_: 5, SH: 3, WL: 2}]),
      pop="""
    ........
    ........
    ........
    .*....*.
    ........
    ........
    ...**...
    ........
""",
      press=2.85)


# ---- stage 3: logs, the basket, crates, coloured planks; the second boss --------------

level(16, 4, 3, """
    cccccccc
    cccccccc
    cccccccc
    cccccccc
    cccccccc
    lccccccl
    cccccccc
    3++cc2+c
""", waves(19.1, 0.5, [{G: 13, S_: 5}, {G: 11, PH: 4, SH: 4}, {G: 13, S_: 5, OG: 2, WL: 1}, {G: 13, S_: 5, SH: 3, WL: 2}]),
      press=3.4)


level(17, 4, 3, """
    cccccccc
    cccccccc
    cccKKccc
    cccccccc
    #cccccc#
    ##cccc##
    cccccccc
    cccccccc
""", waves(19.5, 0.5, [{G: 13, S_: 5}, {G: 11, PH: 4, SH: 4}, {G: 14, S_: 5, OG: 2, WL: 1}, {G: 14, S_: 5, SH: 4, WL: 2}]),
      press=3.45)


level(18, 4, 3, """
    cccccccc
    cccccccc
    pccccccp
    cqqccqqc
    cccccccc
    ##cPPc##
    cccccccc
    cccccccc
""", waves(19.9, 0.5, [{G: 14, S_: 5}, {G: 11, PH: 5, SH: 4}, {G: 14, S_: 5, OG: 2, WL: 1}, {G: 14, S_: 6, SH: 4, WL: 2}]),
      press=3.35)



level(19, 4, 3, """
    cccccccc
    cccccccc
    CCcccCCc
    cccccccc
    cCCccccc
    cccccCCc
    cccccccc
    ##cccc##
""", waves(20.2, 0.5, [{G: 14, S_: 5}, {G: 12, PH: 5, SH: 4}, {G: 14, S_: 6, OG: 2, WL: 2}, {G: 14, S_: 6, SH: 4, WL: 2}]),
      press=3.4)





level(20, 4, 4, """
    cccccccc
    cSccccSc
    cccZZccc
    #cccccc#
    cPPcccqc
    cCccccCc
    ccMccMcc
    cccccccc
""", waves(20.6, 0.5, [{G: 14, S_: 5}, {G: 11, PH: 5, SH: 4}, {G: 14, S_: 5, OG: 2, WL: 2}]) + [boss(2, 500)],
      press=3.35)





# ---- stage 4: rocking horses, dandelions, then every obstacle together; the last boss --

level(21, 3, 3, """
    cccccccc
    cH+ccH+c
    c++cc++c
    cccccccc
    cccccccc
    cccH+ccc
    ccc++ccc
    cccccccc
""", waves(20.9, 0.5, [{G: 14, S_: 6}, {G: 12, PH: 5, SH: 4}, {G: 14, S_: 6, OG: 2, WL: 2}, {G: 15, S_: 6, SH: 5, WL: 2}]),
      press=3.7)





level(22, 3, 3, """
    cccccccc
    cccccccc
    cDccccDc
    cccccccc
    ###DD###
    cccccccc
    cccccccc
    cccccccc
""", waves(21.2, 0.5, [{G: 15, S_: 6}, {G: 12, PH: 5, SH: 5}, {G: 15, S_: 6, OG: 3, WL: 2}, {G: 15, S_: 7, SH: 5, WL: 2}]),
      press=2.45)





level(23, 3, 3, """
    cccccccc
    coccccoc
    ccDccDcc
    cccccccc
    ccccKccc
    #cocccc#
    cccccccc
    cccccccc
""", waves(21.6, 0.5, [{G: 15, S_: 6}, {G: 12, PH: 6, SH: 5}, {G: 15, S_: 7, OG: 3, WL: 2}, {G: 16, S_: 7, SH: 5, WL: 3}]),
      press=2.95)





level(24, 3, 3, """
    cccccccc
    ccqccqcc
    cMccccMc
    cccccccc
    cccccccc
    cccPPccc
    lccccccl
    c2+cc2+c
""", waves(21.9, 0.5, [{G: 15, S_: 7}, {G: 13, PH: 6, SH: 5}, {G: 16, S_: 7, OG: 3, WL: 2}, {G: 16, S_: 7, SH: 6, WL: 3}]),
      press=2.75)





level(25, 3, 4, """
    cccccccc
    cccccccc
    cZcH+cZc
    ccc++ccc
    cScccScc
    cccccccc
    #cccccc#
    ##cccc##
""", waves(22.3, 0.5, [{G: 16, S_: 7}, {G: 13, PH: 6, SH: 6}, {G: 16, S_: 7, OG: 3, WL: 3}, {G: 17, S_: 8, SH: 6, WL: 3}]),
      pop="""
    ........
    *......*
    ........
    ........
    ........
    ..*..*..
    ........
    ........
""",
      press=3.0)





level(26, 3, 4, """
    #cccccc#
    cCccccCc
    cocCCcoc
    cccccccc
    cccccccc
    cocccco#
    cccccccc
    #CccccC#
""", waves(22.6, 0.5, [{G: 16, S_: 7}, {G: 13, PH: 7, SH: 6}, {G: 17, S_: 8, OG: 3, WL: 3}, {G: 17, S_: 8, SH: 6, WL: 3}]),
      press=2.1)



level(27, 3, 4, """
    cccccccc
    cMccccDc
    cccSSccc
    cccccccc
    ccDccMcc
    lccccccl
    cccccccc
    cc3++ccc
""", waves(23.0, 0.5, [{G: 17, S_: 7}, {G: 14, PH: 7, SH: 6}, {G: 17, S_: 8, OG: 3, WL: 3}, {G: 18, S_: 8, SH: 7, WL: 3}]),
      press=2.35)






level(28, 3, 4, """
    cccccccc
    cLcKccoc
    ccCccqcc
    #cccccc#
    cH+ccZcc
    c++cSccc
    ccccccMc
    lccccccc
""", waves(23.4, 0.5, [{G: 17, S_: 8}, {G: 14, PH: 7, SH: 7}, {G: 18, S_: 8, OG: 4, WL: 3}, {G: 18, S_: 9, SH: 7, WL: 4}]),
      pop="""
    ........
    ........
    ........
    ........
    ........
    ........
    ..*..*..
    ........
""",
      press=2.4)



level(29, 3, 4, """
    cccccccc
    cCcccoCc
    ccSccSc#
    cccDcccc
    #cccccc#
    cqcPPcqc
    cccccccc
    2+cccccl
""", waves(23.7, 0.5, [{G: 18, S_: 8}, {G: 14, PH: 8, SH: 7}, {G: 18, S_: 9, OG: 4, WL: 4}, {G: 19, S_: 9, SH: 7, WL: 4}]),
      press=1.55)






level(30, 3, 4, """
    cccccccc
    cSccccSc
    cccCCccc
    cccccccc
    #cH+cMc#
    #c++ccc#
    cocccoqc
    cccccccc
""", waves(24.0, 0.5, [{G: 18, S_: 8}, {G: 14, PH: 8, SH: 7}, {G: 18, S_: 9, OG: 4, WL: 4}]) + [boss(3, 400)],
      press=2.5)






def pressed(w, press):
    """A wave with `press` times the attackers, coming `press` times as often."""
    if w["waveType"] != 1 or press == 1.0:
        return w
    w = dict(w)
    w["monsterCount"] = [round(c * press) for c in w["monsterCount"]]
    w["minSpawnDelay"] = round(w["minSpawnDelay"] / press, 2)
    w["maxSpawnDelay"] = round(w["maxSpawnDelay"] / press, 2)
    return w


def parse(drawing):
    rows = [r.strip() for r in drawing.strip("\n").splitlines() if r.strip()]
    if len(rows) != 8 or any(len(r) != 8 for r in rows):
        raise ValueError("a drawing needs 8 rows of 8 cells: %r" % rows)
    return rows


def build(n, spec):
    rows = parse(spec["layout"])
    press = spec.get("press", 1.0)
    pieces = []
    for row_index, row in enumerate(rows):
        y = 7 - row_index
        for x, ch in enumerate(row):
            if ch in "+.":
                continue
            if ch not in PIECES:
                raise ValueError("level %d: unknown cell %r at %d:%d" % (n, ch, x, y))
            pieces.append({"itemPieceType": PIECES[ch], "type": 1, "position": [x + 1, 0, y + 1],
                           "rotation": [0, 0, 0], "scale": [1, 1, 1], "itemLayer": 0,
                           "itemTag": ""})
    panels = []
    if spec["pop"]:
        for row_index, row in enumerate(parse(spec["pop"])):
            y = 7 - row_index
            for x, ch in enumerate(row):
                if ch == "*":
                    panels.append({"itemPanelType": 1, "type": 0, "position": [x + 1, 0, y + 1],
                                   "rotation": [0, 0, 0], "scale": [1, 1, 1], "itemLayer": 0,
                                   "itemTag": ""})
    return {"editorName": "Level%d" % n, "tileSize": [2.2, 0, 2.2], "width": 14, "length": 20,
            "maxAttackers": spec["lives"], "waveList": [pressed(w, press) for w in spec["waves"]],
            "levelDifficulty": spec["difficulty"], "itemPanels": panels, "itemPiece": pieces}


def write(path, data):
    # One record per line, as the hand-written assets are laid out.
    def line(obj):
        return json.dumps(obj, ensure_ascii=False, separators=(", ", ": "))
    out = ["{"]
    out.append('  "editorName": %s,' % line(data["editorName"]))
    out.append('  "tileSize": %s,' % line(data["tileSize"]))
    out.append('  "width": %d,' % data["width"])
    out.append('  "length": %d,' % data["length"])
    out.append('  "maxAttackers": %d,' % data["maxAttackers"])
    out.append('  "waveList": [')
    out.append(",\n".join("    " + line(w) for w in data["waveList"]))
    out.append("  ],")
    out.append('  "levelDifficulty": %d,' % data["levelDifficulty"])
    for key, last in (("itemPanels", False), ("itemPiece", True)):
        items = data[key]
        if not items:
            out.append('  "%s": []%s' % (key, "" if last else ","))
            continue
        out.append('  "%s": [' % key)
        out.append(",\n".join("    " + line(i) for i in items))
        out.append("  ]" + ("" if last else ","))
    out.append("}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = os.path.join(root, "assets", "Data", "LevelData")
    only = {int(a) for a in sys.argv[1:]}
    for n, spec in sorted(LEVELS.items()):
        if only and n not in only:
            continue
        write(os.path.join(folder, "Level%d.json" % n), build(n, spec))
    print("wrote %d level assets into %s" % (len(only) or len(LEVELS), folder))


if __name__ == "__main__":
    main()
