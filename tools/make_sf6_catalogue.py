#!/usr/bin/python3
"""Writes an SF6 catalogue package (a ZIP of fixed-column text members).

--size demo   the demo maker catalogue: about 30 lenses over every lens type and
              material, coatings, tints with colours, options, combination rules,
              product groups, order options, information texts, code substitutions.
--size large  the benchmark package: 1,000 lenses, 30,000 power ranges,
              300,000 lens prices, 600 coatings with prices, 5,000 combination rules.
--scale N     with --size large: N times as many lenses, coatings and rules (the
              memory benchmark's growth check); 1 gives the benchmark package itself.

The output is the same for the same size: fixed random seed, fixed member times.
Standard library only.
"""

import argparse
import os
import random
import sys
import tempfile
import zipfile

VERSION = "6.10.3"
MEMBER_TIME = (2024, 1, 2, 8, 0, 0)

# Codes of the package (see the catalogue enumerations).
EINSTAERKEN, BIFO, TRIFO, GLEITSICHT, OFFICE = 0, 1, 2, 3, 4
SILIKAT, KUNSTSTOFF, POLYCARBONAT, TRIVEX = 1, 2, 3, 4
STEP_025 = 4
NICHT_LIEFERBAR, LIEFERBAR, NUR_LIEFERBAR = 0, 1, 2
PROGRESSIONSLAENGE = 110


class Line:
    """One record: values placed at 1-based columns, blanks in between."""

    def __init__(self):
        self.chars = []

    def put(self, column, text):
        text = str(text)
        end = column - 1 + len(text)
        if len(self.chars) < end:
            self.chars.extend(" " * (end - len(self.chars)))
        self.chars[column - 1:end] = list(text)
        return self

    def num(self, column, value, width):
        """An integer right-aligned with leading zeros, "-" first when negative."""
        value = int(round(value))
        text = ("-" + str(-value).rjust(width - 1, "0")) if value < 0 else str(value).rjust(width, "0")
        if len(text) > width:
            raise ValueError("%d does not fit into %d columns" % (value, width))
        return self.put(column, text)

    def hundredths(self, column, value, width):
        return self.num(column, value * 100, width)

    def flag(self, column, value):
        return self.put(column, "1" if value else "0")

    def prices(self, prices):
        """The price columns of lens and option prices, in hundredths."""
        for i, price in enumerate(prices):
            self.num(19 + 7 * i, price * 100, 7)
        return self

    def text(self):
        return "".join(self.chars)


def diameter(dm1, dm2=0, elliptic=False, width=5):
    text = "%02d" % dm1 + ("%02d" % dm2 if dm2 else "  ")
    if width == 5:
        text += "E" if elliptic else " "
    return text


def materials(*codes):
    return "".join("1" if m in codes else "0" for m in (SILIKAT, KUNSTSTOFF, POLYCARBONAT, TRIVEX))


class Package:
    def __init__(self):
        self.members = {}

    def add(self, member, line):
        self.members.setdefault(member, []).append(line.text() if isinstance(line, Line) else line)

    def head(self, key, value):
        self.add("Head.dat", Line().put(1, key).put(31, value))

    def write(self, path):
        folder = os.path.dirname(os.path.abspath(path))
        os.makedirs(folder, exist_ok=True)
        handle, temporary = tempfile.mkstemp(dir=folder, suffix=".tmp")
        os.close(handle)
        try:
            with zipfile.ZipFile(temporary, "w") as archive:
                for name in sorted(self.members):
                    info = zipfile.ZipInfo(name, date_time=MEMBER_TIME)
                    info.compress_type = zipfile.ZIP_DEFLATED
                    info.create_system = 0
                    info.external_attr = 0
                    data = "".join(line + "\r\n" for line in self.members[name]).encode("cp1252")
                    archive.writestr(info, data, compresslevel=6)
            os.chmod(temporary, 0o644)
            os.replace(temporary, path)
        except BaseException:
            os.unlink(temporary)
            raise


# Record writers, one per member; columns as the reader expects them.

def lens_type(code, name, kind, material, index, density, abbe, short, sort, **extra):
    line = (Line().put(1, code).put(7, name).put(47, "20240101").put(55, "00000000")
            .num(63, kind, 1).flag(64, extra.get("ausgleich", False)).num(65, 0, 3).num(68, 0, 3)
            .num(71, extra.get("marke", 1), 1).num(72, material, 1)
            .num(73, index * 10000, 5).num(78, density * 100, 3).num(81, abbe * 100, 4)
            .num(85, extra.get("asph", 0), 1).flag(86, False).num(87, extra.get("et", 0), 1)
            .num(88, extra.get("farbe", 0), 1).flag(89, extra.get("photo", False))
            .num(90, extra.get("hart", 0), 1).num(91, 0, 1).flag(92, True).flag(93, False).flag(94, False)
            .num(95, 0, 1).flag(96, False).flag(97, False).flag(98, False).num(99, extra.get("filter", 0), 1)
            .num(100, 1, 1).num(101, 400, 3).num(104, 9990, 4).num(108, 9990, 4).flag(112, False)
            .num(113, 1, 1).flag(114, False).num(115, sort, 3).put(118, short[:15].ljust(15))
            .num(137, 0, 1).num(138, extra.get("office", 0), 1).flag(139, extra.get("polar", False))
            .flag(140, False).flag(141, False).flag(142, extra.get("wfo", False)).flag(143, extra.get("blue", False)))
    return line


def lens_range(code, dm, sph, cyl, add=(0, 0), prism=0, smallest=None, step=0, index=0, stock=False,
               coatings=(), delivery_days=5, cyl_effect=(0, 0), add_step=STEP_025):
    line = (Line().put(1, code).put(7, dm).hundredths(12, sph[0], 5).hundredths(17, sph[1], 5)
            .hundredths(22, cyl[0], 4).hundredths(26, cyl[1], 4).num(30, cyl_effect[0], 3).num(33, cyl_effect[1], 3)
            .hundredths(36, prism, 4).hundredths(40, add[0], 4).hundredths(44, add[1], 4).num(48, add_step, 1))
    for i, coating in enumerate(coatings[:5]):
        line.put(49 + 6 * i, coating.ljust(6))
    (line.flag(79, bool(coatings)).put(80, "20240101").put(88, "00000000").flag(96, stock)
     .num(97, delivery_days, 3).put(100, " ").flag(101, stock).flag(102, True).flag(103, True).num(104, index, 3)
     .put(107, smallest or "    ").num(111, step, 2).num(113, STEP_025, 1).num(114, STEP_025, 1).num(115, 0, 2))
    return line


def lens_price(code, dm, sph_group, cyl_group, index, prices):
    return Line().put(1, code).put(7, dm).num(12, sph_group, 2).num(14, cyl_group, 2).num(16, index, 3).prices(prices)


def five_prices(base):
    """List purchase, recommended retail, retail incl. shipping, bonus purchase, promotion."""
    ek = base
    vk = round(base * 2.4 + 9, 0)
    return [ek, vk, vk + 4.90, round(ek * 0.92, 2), round(vk * 0.85, 0)]


def option(code, name, sort, mats=materials(SILIKAT, KUNSTSTOFF, POLYCARBONAT, TRIVEX), group="", **f):
    line = (Line().put(1, code.ljust(6)).put(7, name.ljust(40)).put(47, "20240101").put(55, "00000000")
            .num(63, f.get("marke", 0), 1).put(64, mats).num(68, f.get("et", 0), 1).num(69, f.get("farbe", 0), 1)
            .flag(70, f.get("photo", False)).num(71, f.get("hart", 0), 1).num(72, f.get("clean", 0), 1)
            .flag(73, f.get("uv", False)).flag(74, f.get("spiegel", False)).num(75, f.get("rand", 0), 1)
            .num(76, f.get("dm", 0), 1).num(77, f.get("dicke", 0), 1).flag(78, f.get("biegung", False))
            .flag(79, f.get("addition", False)).num(80, f.get("form", 0), 1).flag(81, False)
            .flag(82, f.get("dezentration", False)).flag(83, f.get("hoehe", False)).flag(84, f.get("matt", False))
            .flag(85, f.get("entfernen", False)).flag(86, f.get("bitorisch", False)).flag(87, False)
            .num(88, f.get("bonus", 1), 1).flag(89, f.get("versicherung", False)).num(90, 1, 1)
            .num(91, f.get("filter", 0), 1).num(92, f.get("uvkante", 0), 3).num(95, 0, 4).num(99, 0, 4)
            .hundredths(103, f.get("sph", (-20, 20))[0], 5).hundredths(108, f.get("sph", (-20, 20))[1], 5)
            .num(113, 0, 2).num(115, 0, 2).num(117, sort, 3).put(120, f.get("short", name)[:15].ljust(15))
            .num(135, 0, 1).flag(136, True).flag(137, False).flag(138, False).flag(139, f.get("wfo", False))
            .put(140, group[:40].ljust(40)).num(180, f.get("einzel", 0), 1).flag(181, f.get("branding", False))
            .flag(182, f.get("blue", False)))
    return line


def option_color(color, coating, name, top, bottom, rgb_top, rgb_middle, rgb_bottom, category):
    line = Line().put(1, color).put(4, coating).put(10, name).num(50, top, 2).num(52, bottom, 2)
    for column, rgb in ((54, rgb_top), (63, rgb_middle), (72, rgb_bottom)):
        for i, component in enumerate(rgb):
            line.num(column + 3 * i, component, 3)
    return line.num(81, 1, 1).num(82, category, 1).num(83, 400, 3).num(86, 1000, 4).num(90, 1000, 4)


def option_price(coating, prices, lens="", sph_tor=0, ein_mehr=0, mats=materials(SILIKAT, KUNSTSTOFF, POLYCARBONAT, TRIVEX)):
    return (Line().put(1, coating.ljust(6)).put(7, lens.ljust(6)).num(13, sph_tor, 1).num(14, ein_mehr, 1)
            .put(15, mats).prices(prices))


def combination(lens, kind, c1="******", c2="******", c3="******", colour="***"):
    return Line().put(1, lens.ljust(6)).num(7, kind, 1).put(8, c1.ljust(6)).put(14, c2.ljust(6)).put(20, c3.ljust(6)).put(26, colour.ljust(3))


def information(product_type, code, info_type, number, text):
    return Line().num(1, product_type, 1).put(2, code.ljust(6)).num(8, info_type, 2).num(10, number, 3).put(13, text[:250])


def head(package, comment):
    h = package.head
    h("version", VERSION)
    h("Software-id", "LYR Katalog-Generator 1.0")
    h("comment", comment)
    h("uid-manufacturer", "DE123456789")
    h("uid-postedit", "")
    h("Valid-from", "20240101")
    h("Valid-until", "20261231")
    h("country", "DE")
    h("language", "DE")
    h("manufacturer-code", "LYR")
    h("manufacturer-subcode", "01")
    h("manufacturer-name", "LYR Brillenglas GmbH")
    h("manufacturer-subname", "Rezeptglas-Fertigung")
    h("street", "Glasmacherstraße 12")
    h("zip-code", "73430")
    h("city", "Aalen")
    h("po-box-zip-code", "73401")
    h("po-box-text", "Postfach 1120")
    h("phone", "07361 5550")
    h("fax", "07361 555199")
    h("phone-order", "07361 555100")
    h("fax-order", "07361 555101")
    h("mail", "bestellung@lyr-brillenglas.example")
    h("Url", "https://www.lyr-brillenglas.example")
    h("pricedefinition-cylinder", "+")
    h("cylindergroup-base", "2")
    h("cylindergroup-1", "4")
    h("cylindergroup-2", "6")
    for i, value in enumerate((1, 2, 3, 4, 5), start=1):
        h("prismgroup-%d" % i, str(value))
    h("currencydescription", "Euro")
    h("currencydescription-decimals", "Cent")
    h("pricefield-decimals", "0")
    for i, (kind, name) in enumerate(((10, "Listen EK"), (20, "empf. VK"), (21, "empf. VK inkl. Vers"),
                                      (40, "Bonus EK"), (91, "Aktionspreis")), start=1):
        h("pricefield-%02d" % i, str(kind))
        h("pricefield-description-%02d" % i, name)
    h("characterset", "1")
    h("printpricelist-filename-pdf", "LYR-Preisliste.pdf")
    h("printpricelist-filename-xfdf", "LYR-Preisliste.xfdf")


# The demo catalogue.

DEMO_LENSES = [
    # code, name, type, material, index, density, abbe, short name, base price, extras
    ("E15", "Einstärken 1.5 Kunststoff", EINSTAERKEN, KUNSTSTOFF, 1.5, 1.32, 58, "ES 1.5", 18, {}),
    ("E15S", "Einstärken 1.5 Lagerglas", EINSTAERKEN, KUNSTSTOFF, 1.5, 1.32, 58, "ES 1.5 Lager", 9, {"hart": 1}),
    ("E15K", "Einstärken 1.5 Kinderglas", EINSTAERKEN, KUNSTSTOFF, 1.5, 1.32, 58, "ES 1.5 Kinder", 16, {}),
    ("E15F", "Einstärken 1.5 Phototrop grau", EINSTAERKEN, KUNSTSTOFF, 1.5, 1.32, 58, "ES 1.5 Photo", 42, {"photo": True}),
    ("E15X", "Einstärken 1.5 Polarisierend", EINSTAERKEN, KUNSTSTOFF, 1.5, 1.32, 58, "ES 1.5 Polar", 48, {"polar": True, "farbe": 2, "filter": 3}),
    ("E16", "Einstärken 1.6 Kunststoff", EINSTAERKEN, KUNSTSTOFF, 1.6, 1.30, 42, "ES 1.6", 32, {}),
    ("E16A", "Einstärken 1.6 Asphärisch", EINSTAERKEN, KUNSTSTOFF, 1.6, 1.30, 42, "ES 1.6 Asph", 45, {"asph": 1}),
    ("E167", "Einstärken 1.67 Kunststoff", EINSTAERKEN, KUNSTSTOFF, 1.67, 1.35, 32, "ES 1.67", 58, {"asph": 1}),
    ("E174", "Einstärken 1.74 Kunststoff", EINSTAERKEN, KUNSTSTOFF, 1.74, 1.47, 33, "ES 1.74", 95, {"asph": 2}),
    ("E15G", "Einstärken 1.5 Glas", EINSTAERKEN, SILIKAT, 1.523, 2.54, 59, "ES 1.5 Glas", 22, {}),
    ("E16G", "Einstärken 1.6 Glas", EINSTAERKEN, SILIKAT, 1.6, 2.63, 42, "ES 1.6 Glas", 38, {}),
    ("E159P", "Einstärken 1.59 Polycarbonat", EINSTAERKEN, POLYCARBONAT, 1.59, 1.20, 31, "ES 1.59 PC", 34, {"hart": 1}),
    ("E153T", "Einstärken 1.53 Trivex", EINSTAERKEN, TRIVEX, 1.53, 1.11, 45, "ES 1.53 Trivex", 39, {"hart": 1}),
    ("B15", "Bifokal 1.5 Kunststoff", BIFO, KUNSTSTOFF, 1.5, 1.32, 58, "Bifo 1.5", 36, {}),
    ("B15G", "Bifokal 1.5 Glas", BIFO, SILIKAT, 1.523, 2.54, 59, "Bifo 1.5 Glas", 40, {}),
    ("B159P", "Bifokal 1.59 Polycarbonat", BIFO, POLYCARBONAT, 1.59, 1.20, 31, "Bifo 1.59 PC", 52, {"hart": 1}),
    ("T15", "Trifokal 1.5 Kunststoff", TRIFO, KUNSTSTOFF, 1.5, 1.32, 58, "Trifo 1.5", 55, {}),
    ("T15G", "Trifokal 1.5 Glas", TRIFO, SILIKAT, 1.523, 2.54, 59, "Trifo 1.5 Glas", 62, {}),
    ("G15", "Gleitsicht Basis 1.5", GLEITSICHT, KUNSTSTOFF, 1.5, 1.32, 58, "GS Basis 1.5", 65, {}),
    ("G16", "Gleitsicht Komfort 1.6", GLEITSICHT, KUNSTSTOFF, 1.6, 1.30, 42, "GS Komfort 1.6", 98, {"asph": 1}),
    ("G167", "Gleitsicht Premium 1.67", GLEITSICHT, KUNSTSTOFF, 1.67, 1.35, 32, "GS Premium 1.67", 145, {"asph": 3, "marke": 1}),
    ("G174", "Gleitsicht Premium 1.74", GLEITSICHT, KUNSTSTOFF, 1.74, 1.47, 33, "GS Premium 1.74", 189, {"asph": 3, "marke": 1}),
    ("G15I", "Gleitsicht Individual 1.5", GLEITSICHT, KUNSTSTOFF, 1.5, 1.32, 58, "GS Individual", 175, {"asph": 3, "wfo": True}),
    ("G16F", "Gleitsicht Komfort 1.6 Phototrop", GLEITSICHT, KUNSTSTOFF, 1.6, 1.30, 42, "GS 1.6 Photo", 139, {"photo": True}),
    ("G16G", "Gleitsicht Glas 1.6", GLEITSICHT, SILIKAT, 1.6, 2.63, 42, "GS Glas 1.6", 110, {}),
    ("G159P", "Gleitsicht 1.59 Polycarbonat", GLEITSICHT, POLYCARBONAT, 1.59, 1.20, 31, "GS 1.59 PC", 118, {"hart": 1}),
    ("G153T", "Gleitsicht 1.53 Trivex", GLEITSICHT, TRIVEX, 1.53, 1.11, 45, "GS 1.53 Trivex", 124, {"hart": 1}),
    ("O15", "Nahkomfort 1.5", OFFICE, KUNSTSTOFF, 1.5, 1.32, 58, "Nahkomfort 1.5", 72, {"office": 2}),
    ("O16", "Raumkomfort 1.6", OFFICE, KUNSTSTOFF, 1.6, 1.30, 42, "Raumkomfort 1.6", 94, {"office": 1}),
    ("O167", "Office Premium 1.67", OFFICE, KUNSTSTOFF, 1.67, 1.35, 32, "Office 1.67", 128, {"office": 1, "blue": True}),
]

ALL = materials(SILIKAT, KUNSTSTOFF, POLYCARBONAT, TRIVEX)
ORGANIC = materials(KUNSTSTOFF, POLYCARBONAT, TRIVEX)
PLASTIC = materials(KUNSTSTOFF)

# code, name, sort, materials, group, general price, record flags
DEMO_COATINGS = [
    ("HC", "Hartschicht", 10, ORGANIC, "Hartschichten", 12, {"hart": 1}),
    ("HCS", "Superhartschicht", 11, ORGANIC, "Hartschichten", 19, {"hart": 2}),
    ("ET1", "Einfachentspiegelung", 20, ALL, "Entspiegelungen", 15, {"et": 2}),
    ("ET2", "Mehrfachentspiegelung", 21, ALL, "Entspiegelungen", 24, {"et": 5}),
    ("SET", "Superentspiegelung", 22, ALL, "Entspiegelungen", 34, {"et": 8, "hart": 1}),
    ("SETC", "Superentspiegelung Clean", 23, ORGANIC, "Entspiegelungen", 42, {"et": 8, "hart": 2, "clean": 1}),
    ("SETB", "Superentspiegelung Blaulichtfilter", 24, ORGANIC, "Entspiegelungen", 49, {"et": 8, "hart": 2, "blue": True}),
    ("SETP", "Premium-Entspiegelung", 25, ORGANIC, "Entspiegelungen", 59, {"et": 8, "hart": 2, "clean": 2, "marke": 1}),
    ("RET", "Rückseitenentspiegelung", 26, PLASTIC, "Entspiegelungen", 18, {"et": 9}),
    ("CL", "Clean-Beschichtung", 30, ORGANIC, "Pflegeleicht", 9, {"clean": 1}),
    ("SCL", "Superclean-Beschichtung", 31, ORGANIC, "Pflegeleicht", 14, {"clean": 2}),
    ("UV", "UV-Schutz 400", 35, ALL, "Schutz", 8, {"uv": True, "uvkante": 400}),
    ("TF", "Tönung einfarbig", 40, PLASTIC, "Tönungen", 16, {"farbe": 2, "filter": 2}),
    ("TV", "Verlaufstönung", 41, PLASTIC, "Tönungen", 22, {"farbe": 4, "filter": 2}),
    ("TV2", "Doppelverlaufstönung", 42, PLASTIC, "Tönungen", 29, {"farbe": 5, "filter": 2}),
    ("FIL", "Filterglas", 43, ORGANIC, "Tönungen", 26, {"farbe": 1, "filter": 1}),
    ("VSP", "Verspiegelung", 45, ORGANIC, "Tönungen", 35, {"spiegel": True, "filter": 3}),
    ("PHG", "Phototrop grau", 50, materials(SILIKAT, KUNSTSTOFF), "Phototrop", 45, {"photo": True}),
    ("PHB", "Phototrop braun", 51, materials(SILIKAT, KUNSTSTOFF), "Phototrop", 45, {"photo": True}),
    ("A01", "Abweichender Durchmesser", 60, ALL, "Sonderanfertigung", 11, {"dm": 2}),
    ("A02", "Dickenreduktion", 61, ALL, "Sonderanfertigung", 14, {"dicke": 2}),
    ("A03", "Abweichende Durchbiegung", 62, ALL, "Sonderanfertigung", 12, {"biegung": True}),
    ("A04", "Abweichende Addition", 63, ALL, "Sonderanfertigung", 10, {"addition": True}),
    ("A05", "Prismatischer Höhenausgleich", 64, ALL, "Sonderanfertigung", 18, {"hoehe": True}),
    ("A06", "Dezentration", 65, ALL, "Sonderanfertigung", 6, {"dezentration": True}),
    ("A07", "Mattieren", 66, ALL, "Sonderanfertigung", 9, {"matt": True}),
    ("A08", "Beschichtung entfernen", 67, ORGANIC, "Sonderanfertigung", 7, {"entfernen": True}),
    ("A09", "Bitorische Fläche", 68, ALL, "Sonderanfertigung", 28, {"bitorisch": True}),
    ("A10", "Ovalschliff", 69, ALL, "Sonderanfertigung", 8, {"form": 1}),
    ("RND", "Randschliff nach Tracerdaten", 70, ALL, "Randbearbeitung", 10, {"rand": 1}),
    ("RNF", "Einschleifen in eingesandte Fassung", 71, ALL, "Randbearbeitung", 15, {"rand": 2}),
    ("EXP", "Express-Fertigung", 80, ALL, "Service", 19, {}),
    ("INS", "Glasversicherung 2 Jahre", 81, ALL, "Service", 12, {"versicherung": True}),
    ("BRD", "Markengravur", 82, ORGANIC, "Service", 5, {"branding": True}),
    ("WFO", "Wellenfrontoptimierung", 83, ORGANIC, "Service", 25, {"wfo": True}),
]

# tint, colour, name, top and bottom absorption, filter category
DEMO_COLOURS = [
    ("TF", "GR", "Grau 85%", 85, 85, (90, 90, 90), 3),
    ("TF", "BR", "Braun 85%", 85, 85, (120, 80, 40), 3),
    ("TF", "GN", "Grün 85%", 85, 85, (60, 100, 60), 3),
    ("TF", "G50", "Grau 50%", 50, 50, (150, 150, 150), 2),
    ("TF", "B25", "Braun 25%", 25, 25, (200, 170, 140), 1),
    ("TV", "GRV", "Grau Verlauf 85-20%", 85, 20, (90, 90, 90), 3),
    ("TV", "BRV", "Braun Verlauf 85-20%", 85, 20, (120, 80, 40), 3),
    ("TV2", "BGV", "Blau-Grau Doppelverlauf", 75, 10, (70, 90, 140), 2),
    ("FIL", "F01", "Gelbfilter Kontrast", 20, 20, (230, 210, 60), 1),
    ("FIL", "F02", "Orangefilter", 40, 40, (240, 150, 40), 2),
    ("VSP", "SIL", "Silber verspiegelt", 80, 80, (200, 200, 210), 3),
    ("VSP", "GOL", "Gold verspiegelt", 80, 80, (210, 170, 60), 3),
    ("VSP", "BLU", "Blau verspiegelt", 80, 80, (60, 90, 200), 3),
]

LENS_TYPE_INFO = {
    EINSTAERKEN: ("Einstärkenglas für eine Sehentfernung.", "Klare Sicht in einer Entfernung."),
    BIFO: ("Zweistärkenglas mit sichtbarem Nahteil.", "Ferne und Nähe in einem Glas."),
    TRIFO: ("Dreistärkenglas mit Zwischen- und Nahteil.", "Drei Sehbereiche in einem Glas."),
    GLEITSICHT: ("Gleitsichtglas mit stufenlosem Übergang.", "Natürliches Sehen in allen Entfernungen."),
    OFFICE: ("Arbeitsplatzglas für Nähe und Raum.", "Entspanntes Sehen am Bildschirm."),
}


def demo_package():
    p = Package()
    head(p, "Demo-Katalog des LYR-Bestellprogramms")

    ranges = []
    for sort, (code, name, kind, material, index, density, abbe, short, base, extra) in enumerate(DEMO_LENSES, start=1):
        p.add("LensType.Dat", lens_type(code, name, kind, material, index, density, abbe, short, sort * 10, **extra))
        stock = code == "E15S"
        multifocal = kind != EINSTAERKEN
        add = {BIFO: (1, 3), TRIFO: (1, 3), GLEITSICHT: (0.75, 3.5), OFFICE: (0.75, 2.5)}.get(kind, (0, 0))
        high = index >= 1.67
        sph = (-10, 8) if high else (-6, 6)
        cyl = (0, 4) if not stock else (0, 2)
        lens_ranges = []
        if stock:
            lens_ranges.append(dict(dm=diameter(65), sph=(-4, 4), cyl=(0, 2), stock=True, coatings=("HC",), delivery_days=1))
            lens_ranges.append(dict(dm=diameter(70), sph=(-6, 4), cyl=(0, 2), stock=True, coatings=("HC",), delivery_days=1))
        else:
            # The main diameter with smaller ones down to 55 mm in 5 mm steps, a decentred one, a large one.
            lens_ranges.append(dict(dm=diameter(70), sph=sph, cyl=cyl, add=add, prism=4 if not multifocal else 3,
                                    smallest=diameter(55, width=4), step=5))
            lens_ranges.append(dict(dm=diameter(65, 70), sph=(sph[0], 4), cyl=cyl, add=add, prism=3,
                                    smallest=diameter(60, 65, width=4), step=5))
            lens_ranges.append(dict(dm=diameter(75), sph=(-4, 4), cyl=(0, 2), add=add, prism=2))
            if kind in (EINSTAERKEN, GLEITSICHT) and material == KUNSTSTOFF:
                # Extended powers from the special production, with the sphere bound moving with the cylinder.
                lens_ranges.append(dict(dm=diameter(65), sph=(sph[0] - 6, sph[0] - 0.25), cyl=(0, 6), add=add,
                                        prism=5, index=1, delivery_days=15, cyl_effect=(100, 0)))
            if code == "G174":
                lens_ranges.append(dict(dm=diameter(70, 0, True), sph=(-8, 4), cyl=(0, 4), add=add, prism=2,
                                        index=2, delivery_days=20))
        for r in lens_ranges:
            r.setdefault("add", add)
            p.add("LensRange.Dat", lens_range(code, **r))
            ranges.append((code, r))
        # Prices per main diameter, sphere group, cylinder group and delivery range.
        for r in lens_ranges:
            top_sph = int(max(abs(r["sph"][0]), abs(r["sph"][1])) + 0.999)
            sph_groups = [g for g in (2, 4, 6, 8, 10, 12, 14, 16) if g - 2 < top_sph]
            cyl_groups = [g for g in (2, 4, 6) if g - 2 < r["cyl"][1]]
            for gs in sph_groups:
                for gc in cyl_groups:
                    surcharge = (gs // 2 - 1) * 4 + (gc // 2 - 1) * 6 + (8 if r.get("index", 0) else 0)
                    price = base + surcharge + (3 if r["dm"].startswith("75") else 0)
                    p.add("LensPrice.Dat", lens_price(code, r["dm"], gs, gc, r.get("index", 0), five_prices(price)))

    # Base curves for the single-vision plastics lenses.
    for code in ("E15", "E16", "E167"):
        for sph, curve in (((-10, -4.25), 200), ((-4, -0.25), 400), ((0, 2.75), 525), ((3, 8), 700)):
            p.add("BaseCurve.Dat", Line().put(1, code).put(7, diameter(70)).hundredths(12, sph[0], 5)
                  .hundredths(17, sph[1], 5).hundredths(22, 0, 4).hundredths(26, 4, 4).num(30, 0, 3).num(33, 0, 3)
                  .num(36, curve, 4).put(40, diameter(55, width=4)).num(44, 5, 2))

    # Geometries: segments of the multifocal lenses, fitting points of the progressives.
    for code, name, kind, *_ in DEMO_LENSES:
        if kind in (BIFO, TRIFO):
            line = (Line().put(1, code).put(7, "00   ").num(30, 0 if kind == BIFO else 4, 1).hundredths(31, 0, 5)
                    .hundredths(36, 0, 5).hundredths(41, -3, 5).hundredths(46, 0, 5).hundredths(51, -12, 5)
                    .hundredths(56, 14, 4).hundredths(60, 14, 4).hundredths(64, 28, 4).hundredths(68, 19, 4)
                    .hundredths(72, 7 if kind == TRIFO else 0, 4).hundredths(76, 0, 4).num(80, 1, 1))
            p.add("LensGeo.Dat", line)
        elif kind == GLEITSICHT:
            line = (Line().put(1, code).put(7, "0000 ").hundredths(31, 4, 5).hundredths(36, 0, 5)
                    .hundredths(76, 4, 4).num(80, 1, 1).hundredths(81, 18, 4).hundredths(85, 14, 4)
                    .hundredths(89, 2.5, 4).hundredths(93, 2, 4).num(97, 2, 2).hundredths(99, 1, 5).hundredths(104, 16, 4))
            p.add("LensGeo.Dat", line)
    p.add("LensGeo.Dat", Line().put(1, "E16A").put(7, diameter(70, 0, True)).hundredths(12, -6, 5).hundredths(17, 6, 5)
          .hundredths(22, 32.5, 4).hundredths(26, 35, 4).num(30, 3, 1).num(80, 0, 1))

    # Coatings and options, the price carriers for cylinder and prism surcharges.
    for code, name, sort, mats, group, price, flags in DEMO_COATINGS:
        p.add("Options.Dat", option(code, name, sort, mats, group, **flags))
        p.add("OptionsPrice.Dat", option_price(code, five_prices(price), mats=mats))
    for code in ("Z1", "Z2", "Z3", "P1", "P2", "P3", "P4", "P5", "P6"):
        p.add("Options.Dat", option(code, "Aufpreis " + code, 0, group="Aufpreise"))
    for code, price in (("Z1", 6), ("Z2", 12), ("Z3", 18), ("P1", 4), ("P2", 7), ("P3", 10), ("P4", 14), ("P5", 18), ("P6", 24)):
        p.add("OptionsPrice.Dat", option_price(code, five_prices(price)))
    # Different prices for single-vision and multifocal lenses, a toric surcharge, special lens prices.
    p.add("OptionsPrice.Dat", option_price("SET", five_prices(44), ein_mehr=2, mats=ORGANIC))
    p.add("OptionsPrice.Dat", option_price("SET", five_prices(39), sph_tor=2, ein_mehr=1, mats=ORGANIC))
    p.add("OptionsPrice.Dat", option_price("SETP", five_prices(29), lens="G15I", mats=PLASTIC))
    p.add("OptionsPrice.Dat", option_price("SETB", five_prices(35), lens="G15I", mats=PLASTIC))
    p.add("OptionsPrice.Dat", option_price("HC", five_prices(0.5), lens="E15S", mats=PLASTIC))

    for tint, colour, name, top, bottom, rgb, category in DEMO_COLOURS:
        middle = tuple((c + 255) // 2 for c in rgb) if top != bottom else rgb
        lower = tuple(min(255, c + 90) for c in rgb) if top != bottom else rgb
        p.add("OptionsColor.Dat", option_color(colour, tint, name, top, bottom, rgb, middle, lower, category))

    # Combination rules: the stock lens takes only its hard coat; 1.74 cannot be tinted; the
    # individual progressive is deliverable only with one of three anti-reflection coatings;
    # light tints are not available for the 1.6 single-vision lenses; bifocals take no A0x options.
    rules = [
        combination("E15S", NICHT_LIEFERBAR),
        combination("E15S", LIEFERBAR, "HC", "", ""),
        combination("E15S", LIEFERBAR, "HC", "RND", ""),
        combination("E174", NICHT_LIEFERBAR, "T*****"),
        combination("G174", NICHT_LIEFERBAR, "T*****"),
        combination("G15I", NUR_LIEFERBAR, "SET"),
        combination("G15I", NUR_LIEFERBAR, "SETP"),
        combination("G15I", NUR_LIEFERBAR, "SETB"),
        combination("E16*", NICHT_LIEFERBAR, colour="B25"),
        combination("B*****", NICHT_LIEFERBAR, "A0*"),
        combination("B*****", LIEFERBAR, "A06", "", ""),
        combination("E15X", NICHT_LIEFERBAR, "TF"),
        combination("E15X", NICHT_LIEFERBAR, "TV"),
        combination("E15X", NICHT_LIEFERBAR, "TV2"),
        combination("E15F", NICHT_LIEFERBAR, "PH*"),
        combination("G16F", NICHT_LIEFERBAR, "PH*"),
        combination("******", NICHT_LIEFERBAR, "PHG", "TF"),
        combination("******", NICHT_LIEFERBAR, "PHB", "TF"),
        combination("******", NICHT_LIEFERBAR, "ET1", "SET"),
        combination("G1****", LIEFERBAR, "SET", "SCL", "", "***"),
        combination("E15", LIEFERBAR, "TF", "SET", "", "GR"),
        "E159P 1HC    UV    ",  # an older line that ends after the coatings: every colour
    ]
    for rule in rules:
        p.add("Combination.Dat", rule)

    for code, name, kind, *_ in DEMO_LENSES:
        technical, marketing = LENS_TYPE_INFO[kind]
        p.add("Information.Dat", information(0, code, 2, 1, name + ":"))
        p.add("Information.Dat", information(0, code, 2, 2, technical))
        p.add("Information.Dat", information(0, code, 3, 1, marketing))
    p.add("Information.Dat", information(0, "G15I", 5, 1, "Bitte Progressionslänge und Fassungsdaten angeben."))
    p.add("Information.Dat", information(0, "G15I", 5, 2, "Ohne Angaben wird die Standardprogression gefertigt."))
    p.add("Information.Dat", information(1, "SETB", 2, 1, "Reduziert den Blaulichtanteil um etwa 20 %."))
    p.add("Information.Dat", information(1, "A03", 5, 1, "Gewünschte Durchbiegung in Dioptrien im Wertfeld angeben."))
    p.add("Information.Dat", information(0, "E15S", 6, 1, "Lieferung innerhalb von 24 Stunden."))

    # Order fields: the individual progressive needs the progression length and frame data.
    for code, field, priority in (("G15I", PROGRESSIONSLAENGE, 1), ("G15I", 52, 5), ("G15I", 50, 6), ("G15I", 51, 6),
                                  ("G167", PROGRESSIONSLAENGE, 8), ("G174", PROGRESSIONSLAENGE, 8), ("WFO", 31, 5)):
        product_type = 1 if code == "WFO" else 0
        p.add("OrderOptions.Dat", Line().num(1, product_type, 1).put(2, code.ljust(6)).num(8, field, 4).num(12, priority, 1))
    for field, short, long in ((PROGRESSIONSLAENGE, "Prog.-Länge", "Progressionslänge in mm"),
                               (52, "AZG", "Abstand zwischen den Gläsern"), (50, "Boxbreite", "Scheibenbreite im Kastenmaß"),
                               (51, "Boxhöhe", "Scheibenhöhe im Kastenmaß"), (31, "Vorneigung", "Fassungsvorneigung in Grad")):
        p.add("OrderOptionsNames.Dat", Line().num(1, field, 4).put(5, short.ljust(15)).put(20, long))
    for code in ("G15I", "G167", "G174"):
        p.add("OrderOptionsRange.Dat", Line().num(1, 0, 1).put(2, code.ljust(6)).num(8, PROGRESSIONSLAENGE, 4)
              .num(12, 1400, 8).num(20, 2000 if code == "G15I" else 1800, 8).num(28, 100 if code == "G15I" else 200, 8))

    # Product groups: premium products, a basic line, everything else in every group.
    for product_type, code, group in ((0, "G167", "Premium"), (0, "G174", "Premium"), (0, "G15I", "Premium"),
                                      (0, "O167", "Premium"), (1, "SETP", "Premium"), (1, "WFO", "Premium"),
                                      (0, "E15S", "Basis"), (0, "E15", "Basis"), (0, "G15", "Basis"), (0, "B15", "Basis"),
                                      (1, "HC", ""), (0, "E15K", "Kinder"), (0, "E15K", "basis"), (0, "E159P", "Kinder")):
        p.add("Productgroup.Dat", Line().num(1, product_type, 1).put(2, code.ljust(6)).put(8, group))

    for product_type, old, action, new in ((0, "G15A", 1, ("G15",)), (0, "E15N", 2, ("E16",)), (1, "SETX", 2, ("SET", "SETC", "SETB")),
                                           (1, "ET3", 1, ("ET2",)), (2, "GRA", 1, ("GR",))):
        line = Line().num(1, product_type, 1).put(2, old.ljust(6)).num(8, action, 1)
        for i, code in enumerate(new):
            line.put(9 + 6 * i, code.ljust(6))
        p.add("CodeSubstitution.Dat", line)

    p.add("OeCodes.Dat", Line().put(1, "E15").put(7, "ES15-STD"))
    for text in ("Preisliste gültig ab 01.01.2024.", "Neu: Gleitsicht Individual 1.5 (G15I).",
                 "Entfallen: Einfachentspiegelung ET3, ersetzt durch ET2."):
        p.add("Pricelistchanges.Dat", text)
    return p


# The benchmark package.

def large_package(scale=1):
    rng = random.Random(20240102)
    p = Package()
    head(p, "Benchmark-Katalog")
    diameters = [diameter(60), diameter(65), diameter(70)]
    sph_groups = [2, 4, 6, 8, 10, 12, 14, 16, 18, 20]
    cyl_groups = [1, 2, 3, 4, 6]
    kinds = [EINSTAERKEN, BIFO, TRIFO, GLEITSICHT, OFFICE]
    mats = [SILIKAT, KUNSTSTOFF, POLYCARBONAT, TRIVEX]
    lenses = ["L%04d" % i for i in range(1, 1000 * scale + 1)]
    coatings = ["C%04d" % i for i in range(1, 600 * scale + 1)]
    for n, code in enumerate(lenses):
        kind = kinds[n % 5]
        material = mats[(n // 5) % 4]
        index = (1.5, 1.6, 1.67, 1.74)[rng.randrange(4)]
        p.add("LensType.Dat", lens_type(code, "Glas %d %s" % (n + 1, ("Einstärken", "Bifokal", "Trifokal", "Gleitsicht", "Office")[kind]),
                                        kind, material, index, 1.3, 42, "G%d" % (n + 1), n % 999 + 1))
        add = (0, 0) if kind == EINSTAERKEN else (0.75, 3.5)
        for dm in diameters:
            for band in range(10):
                sph = (-12 + band * 2, -10.25 + band * 2)
                p.add("LensRange.Dat", lens_range(code, dm, sph, (0, 4), add, prism=3, smallest=diameter(50, width=4),
                                                  step=5, index=band % 2, coatings=("HC",) if band == 0 else ()))
        base = rng.randrange(20, 200)
        for dm in diameters:
            for gs in sph_groups:
                for gc in cyl_groups:
                    for index_range in (0, 1):
                        p.add("LensPrice.Dat", lens_price(code, dm, gs, gc, index_range,
                                                          five_prices(base + gs * 2 + gc * 3 + index_range * 10)))
        if kind in (BIFO, TRIFO):
            p.add("LensGeo.Dat", Line().put(1, code).put(7, "00   ").num(30, 0, 1).hundredths(64, 28, 4))
        p.add("BaseCurve.Dat", Line().put(1, code).put(7, diameter(70)).hundredths(12, -4, 5).hundredths(17, 4, 5)
              .hundredths(26, 4, 4).num(36, 400, 4))
        p.add("Information.Dat", information(0, code, 2, 1, "Technische Beschreibung von Glas %d." % (n + 1)))
        p.add("Productgroup.Dat", Line().num(1, 0, 1).put(2, code).put(8, ("Basis", "Komfort", "Premium")[n % 3]))
    for n, code in enumerate(coatings):
        flags = {"et": (0, 2, 5, 8)[n % 4], "farbe": 2 if n % 20 == 0 else 0}
        p.add("Options.Dat", option(code, "Beschichtung %d" % (n + 1), n % 999 + 1, group="Gruppe %d" % (n % 12), **flags))
        p.add("OptionsPrice.Dat", option_price(code, five_prices(rng.randrange(5, 80))))
        p.add("OptionsPrice.Dat", option_price(code, five_prices(rng.randrange(5, 80)), sph_tor=2, ein_mehr=2,
                                               mats=materials(KUNSTSTOFF, TRIVEX)))
        if flags["farbe"]:
            for c in range(5):
                p.add("OptionsColor.Dat", option_color("F%02d" % c, code, "Farbe %d" % c, 85, 85,
                                                       (rng.randrange(256), rng.randrange(256), rng.randrange(256)),
                                                       (0, 0, 0), (0, 0, 0), 3))
    for code in ("Z1", "Z2", "Z3", "P1", "P2", "P3", "P4", "P5", "P6"):
        p.add("Options.Dat", option(code, "Aufpreis " + code, 0))
        p.add("OptionsPrice.Dat", option_price(code, five_prices(10)))
    for n in range(5000 * scale):
        lens = lenses[rng.randrange(len(lenses))] if n % 10 else lenses[rng.randrange(len(lenses))][:3] + "***"
        kind = (NICHT_LIEFERBAR, LIEFERBAR, NUR_LIEFERBAR)[n % 3]
        slots = [coatings[rng.randrange(len(coatings))], "******", "******"]
        if n % 7 == 0:
            slots[0] = slots[0][:3] + "*"
        p.add("Combination.Dat", combination(lens, kind, *slots))
    return p


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--size", choices=("demo", "large"), required=True)
    parser.add_argument("--scale", type=int, default=1, help="with --size large: times the benchmark package")
    parser.add_argument("--output", required=True, help="the package file to write")
    args = parser.parse_args(argv)
    if args.scale < 1 or args.scale > 9 or (args.scale != 1 and args.size != "large"):
        parser.error("--scale takes 1 to 9 and only with --size large")
    package = demo_package() if args.size == "demo" else large_package(args.scale)
    package.write(args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
