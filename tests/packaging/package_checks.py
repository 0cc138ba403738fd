# Checks of Tarvel as installed and as packaged: the installed tree, the .deb's control data and
# contents, lintian, and the packaged program started on the offscreen platform.
#
#   package_checks.py install --build DIR --prefix P --picture-dir DIR --sources DIR --work DIR
#                              --version V
#   package_checks.py build-deb --source DIR --build DIR --driver-build DIR [--cxx COMPILER]
#   package_checks.py deb --build DIR --work DIR --sources DIR --version V
#   package_checks.py lintian --build DIR
#   package_checks.py start --build DIR --driver-build DIR --work DIR --version V
#   package_checks.py options --build DIR --driver-build DIR --work DIR --version V
#   package_checks.py relocated --build DIR --prefix P --work DIR
# V is the version of project() in CMakeLists.txt, which everything installed is to carry.
# Exits 0 when everything holds, 1 with the list of what does not, 77 when a tool is missing.
import argparse
import glob
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tarvel_table as tt  # noqa: E402  (first: it skips the test without python3-pil)
from PIL import Image  # noqa: E402

SKIP = 77
PICTURES = (["C 0.dat"] + [f"C {n}.dat" for n in range(1, 33)]
            + ["B 34.dat", "B 35.dat", "B 36.dat", "1.dat", "2.dat"])
# Each picture's double-density companion, "C 5.dat" beside "C 5@2x.dat".
COMPANIONS = [name[:-len(".dat")] + "@2x.dat" for name in PICTURES]
# The one id of the desktop entry, the AppStream file, the icon and the running program.
APP_ID = "org.example.tarvel"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# The sizes each window gives its window manager (_NET_WM_ICON): the ones a title bar, a task
# list or a window switcher draws; docks and menus take the larger ones from the theme.
WINDOW_ICON_SIZES = tuple(size for size in ICON_SIZES if size <= 64)
# Mean difference (0..255, premultiplied channels and alpha) of the SVG icon as librsvg renders
# it at 256 pixels from the 256-pixel PNG: about 0.4 today, and an icon shifted by 8 pixels
# lies 21 away.
SVG_LIKENESS = 4.0
BINDIR = "games"
PICTURES_UNDER_PREFIX = "share/games/tarvel/pictures"


class Problems(list):
    def expect(self, condition, message):
        if not condition:
            self.append(message)
        return condition


def need(*tools):
    gone = [t for t in tools if shutil.which(t) is None]
    if gone:
        print("SKIP: missing " + ", ".join(gone))
        sys.exit(SKIP)


def run(argv, **kw):
    return subprocess.run(argv, capture_output=True, text=True, **kw)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def desktop_entry(path):
    entry, section = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                section = line
            elif section == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                entry[key.strip()] = value.strip()
    return entry


def premultiplied(image):
    return [(r * a // 255, g * a // 255, b * a // 255, a)
            for r, g, b, a in image.convert("RGBA").getdata()]


def check_icons(at, work, problems):
    """Every hicolor PNG at its size, and the SVG rendered by librsvg close to the 256 one."""
    for size in ICON_SIZES:
        icon = at("share", "icons", "hicolor", f"{size}x{size}", "apps", f"{APP_ID}.png")
        problems.expect(os.path.isfile(icon) and png_size(icon) == (size, size),
                        f"no {size} x {size} PNG icon at {icon}")
    svg = at("share", "icons", "hicolor", "scalable", "apps", f"{APP_ID}.svg")
    if not problems.expect(os.path.isfile(svg), f"no scalable icon at {svg}"):
        return
    rendered = os.path.join(work, "icon-svg-256.png")
    done = run(["rsvg-convert", "-w", "256", "-h", "256", "-o", rendered, svg])
    if not problems.expect(done.returncode == 0, f"rsvg-convert {svg}: {done.stderr}"):
        return
    largest = at("share", "icons", "hicolor", "256x256", "apps", f"{APP_ID}.png")
    if not os.path.isfile(largest):
        return
    a, b = premultiplied(Image.open(rendered)), premultiplied(Image.open(largest))
    difference = sum(abs(x - y) for p, q in zip(a, b) for x, y in zip(p, q)) / (4 * len(a))
    print(f"the SVG icon rendered at 256 pixels lies {difference:.2f} from the 256-pixel PNG")
    problems.expect(difference <= SVG_LIKENESS,
                    f"the SVG icon rendered at 256 pixels lies {difference:.2f} from the "
                    f"256-pixel PNG (at most {SVG_LIKENESS})")


def validate_tree(root, prefix, work, problems):
    """appstreamcli validate-tree --pedantic, on a tree that holds the prefix at /usr as the
    tool expects."""
    tree = os.path.join(work, "appstream-tree")
    shutil.rmtree(tree, ignore_errors=True)
    os.makedirs(tree)
    os.symlink(os.path.join(root, prefix.lstrip("/")), os.path.join(tree, "usr"))
    done = run(["appstreamcli", "validate-tree", "--pedantic", "--no-net", tree])
    problems.expect(done.returncode == 0,
                    f"appstreamcli validate-tree --pedantic (status {done.returncode}): "
                    f"{done.stdout}{done.stderr}")


def check_tree(root, prefix, picture_dir, sources, version, work, problems):
    """The installed layout under root (a DESTDIR or an unpacked package) for `prefix`."""
    def at(*parts):
        return os.path.join(root, prefix.lstrip("/"), *parts)

    program = at(BINDIR, "tarvel")
    problems.expect(os.path.isfile(program) and os.access(program, os.X_OK),
                    f"no program at {program}")
    # The theme pictures' decoder, where Debian puts a program's helpers.
    decoder = at("libexec", "tarvel", "tarvel-picture-decoder")
    problems.expect(os.path.isfile(decoder) and os.access(decoder, os.X_OK),
                    f"no picture decoder at {decoder}")

    # The pictures, where the program looks for them after its working directory.
    problems.expect(picture_dir == os.path.join(prefix, PICTURES_UNDER_PREFIX),
                    f"the program looks for its pictures in {picture_dir}, which is not "
                    f"{PICTURES_UNDER_PREFIX} under {prefix}")
    installed = os.path.join(root, picture_dir.lstrip("/"))
    found = sorted(os.listdir(installed)) if os.path.isdir(installed) else []
    wanted = PICTURES + COMPANIONS
    problems.expect(found == sorted(wanted),
                    f"{installed} holds {len(found)} files, not the 38 pictures and their "
                    f"companions: missing {sorted(set(wanted) - set(found))}, "
                    f"extra {sorted(set(found) - set(wanted))}")
    for name in set(wanted) & set(found):
        with open(os.path.join(installed, name), "rb") as a, \
                open(os.path.join(sources, name), "rb") as b:
            problems.expect(a.read() == b.read(), f"installed {name!r} differs from the source")

    check_icons(at, work, problems)

    desktop = at("share", "applications", f"{APP_ID}.desktop")
    if problems.expect(os.path.isfile(desktop), f"no desktop file at {desktop}"):
        done = run(["desktop-file-validate", desktop])
        problems.expect(done.returncode == 0 and not done.stdout.strip(),
                        f"desktop-file-validate: {done.stdout}{done.stderr}")
        entry = desktop_entry(desktop)
        problems.expect(entry.get("Type") == "Application" and entry.get("Name") == "Tarvel",
                        f"desktop entry type and name: {entry}")
        problems.expect(entry.get("Exec") == os.path.join(prefix, BINDIR, "tarvel"),
                        f"desktop entry starts {entry.get('Exec')!r}, not the installed program")
        problems.expect(entry.get("Icon") == APP_ID, f"desktop entry icon {entry.get('Icon')!r}")
        problems.expect(entry.get("StartupNotify") == "true",
                        f"desktop entry StartupNotify {entry.get('StartupNotify')!r}")
        categories = entry.get("Categories", "").split(";")
        problems.expect("Game" in categories and "CardGame" in categories,
                        f"desktop entry categories {entry.get('Categories')!r}")

    metainfo = at("share", "metainfo", f"{APP_ID}.metainfo.xml")
    if problems.expect(os.path.isfile(metainfo), f"no AppStream file at {metainfo}"):
        validate_tree(root, prefix, work, problems)
        check_metainfo(ET.parse(metainfo).getroot(), version, problems)

    manual = at("share", "man", "man6", "tarvel.6.gz")
    if problems.expect(os.path.isfile(manual), f"no manual page at {manual}"):
        with gzip.open(manual, "rt", encoding="utf-8") as f:
            text = f.read()
        problems.expect(text.startswith(".\\\"") and ".TH TARVEL 6" in text,
                        "the manual page has no TARVEL(6) title")
        problems.expect(picture_dir in text, f"the manual page does not name {picture_dir}")
        problems.expect(f'"Tarvel {version}"' in text.split("\n")[1],
                        f"the manual page's title line does not give version {version}")
        for option in (r"\-h", r"\-\-help", r"\-\-help\-all", r"\-v", r"\-\-version"):
            problems.expect(re.search(r"^\.(?:B|BR) .*" + re.escape(option) + r"\b", text, re.M),
                            f"the manual page does not list {option.replace(chr(92), '')}")

    doc = at("share", "doc", "tarvel")
    copyright_file = os.path.join(doc, "copyright")
    if problems.expect(os.path.isfile(copyright_file), f"no copyright file at {copyright_file}"):
        with open(copyright_file, encoding="utf-8") as f:
            text = f.read()
        problems.expect(text.startswith("Format: https://www.debian.org/doc/packaging-manuals/"
                                        "copyright-format/1.0/\n"),
                        "the copyright file is not in Debian's machine-readable format")
        problems.expect(re.search(r"^Files: \*\nCopyright: .+\nLicense: MIT$", text, re.M),
                        "the copyright file has no MIT stanza for all files")
        problems.expect(re.search(r"^License: MIT\n Permission is hereby granted", text, re.M),
                        "the copyright file lacks the MIT licence text")
    changelog = os.path.join(doc, "changelog.gz")
    if problems.expect(os.path.isfile(changelog), f"no changelog at {changelog}"):
        with gzip.open(changelog, "rt", encoding="utf-8") as f:
            problems.expect(f.readline().startswith(f"tarvel ({version}) "),
                            f"the changelog does not start with version {version}")


def check_metainfo(component, version, problems):
    def text(path):
        node = component.find(path)
        return None if node is None else (node.text or "").strip()

    problems.expect(component.get("type") == "desktop-application",
                    f"component type {component.get('type')!r}")
    problems.expect(text("id") == APP_ID, f"AppStream id {text('id')!r}, not {APP_ID}")
    problems.expect(text("launchable[@type='desktop-id']") == f"{APP_ID}.desktop",
                    f"the AppStream file does not launch {APP_ID}.desktop")
    problems.expect(text("name") == "Tarvel", f"AppStream name {text('name')!r}")
    problems.expect(text("summary") == "Card game", f"AppStream summary {text('summary')!r}")
    problems.expect(text("metadata_license") == "CC0-1.0" and text("project_license") == "MIT",
                    "AppStream licences are not CC0-1.0 (metadata) and MIT (project)")
    releases = [r.get("version") for r in component.findall("releases/release")]
    problems.expect(releases[:1] == [version],
                    f"AppStream releases {releases}, latest not {version}")
    paragraphs = component.findall("description/p")
    problems.expect(len(paragraphs) >= 2, "the AppStream description is under two paragraphs")
    problems.expect(text("screenshots/screenshot/image"), "the AppStream file shows no screenshot")
    problems.expect(component.find("content_rating") is not None, "no content rating")


def deb_file(build):
    debs = glob.glob(os.path.join(build, "tarvel_*.deb"))
    if len(debs) != 1:
        print(f"expected one tarvel_*.deb in {build}, found {debs}")
        sys.exit(1)
    return debs[0]


def unpack(deb, root):
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    subprocess.run(["dpkg-deb", "-x", deb, root], check=True)


def cmd_install(args, problems):
    need("desktop-file-validate", "appstreamcli", "rsvg-convert")
    root = os.path.join(args.work, "root")
    shutil.rmtree(root, ignore_errors=True)
    done = run(["cmake", "--install", args.build], env=dict(os.environ, DESTDIR=root))
    if not problems.expect(done.returncode == 0, f"cmake --install failed: {done.stderr}"):
        return
    check_tree(root, args.prefix, args.picture_dir, args.sources, args.version, args.work,
               problems)


def cmd_build_deb(args, problems):
    need("dpkg-buildflags", "dpkg-shlibdeps", "cmake")
    env = dict(os.environ)
    if args.cxx:
        env["CXX"] = args.cxx
    script = os.path.join(args.source, "packaging", "build-deb.sh")
    done = subprocess.run(["bash", script, args.build], env=env)
    if not problems.expect(done.returncode == 0, f"{script} failed"):
        return
    # The helper that plays the player inside the packaged program, built like it: without the
    # sanitizers of this build, which a release program could not load.
    driver_source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "offscreen_driver")
    for step in (["cmake", "-S", driver_source, "-B", args.driver_build,
                  "-DCMAKE_BUILD_TYPE=Release"],
                 ["cmake", "--build", args.driver_build]):
        done = subprocess.run(step, env=env, stdout=subprocess.DEVNULL)
        if not problems.expect(done.returncode == 0, f"{' '.join(step)} failed"):
            return
    print(f"built {deb_file(args.build)}")


def cmd_deb(args, problems):
    need("dpkg-deb", "file", "desktop-file-validate", "appstreamcli", "rsvg-convert")
    deb = deb_file(args.build)
    fields = {}
    for name in ("Package", "Version", "Section", "Priority", "Architecture", "Depends",
                 "Recommends", "Maintainer", "Description"):
        fields[name] = run(["dpkg-deb", "-f", deb, name]).stdout.rstrip("\n")
    problems.expect(fields["Package"] == "tarvel", f"package {fields['Package']!r}")
    problems.expect(fields["Version"] == args.version, f"version {fields['Version']!r}")
    problems.expect(fields["Section"] == "games", f"section {fields['Section']!r}")
    depends = [d.strip().split(" ")[0] for d in fields["Depends"].split(",")]
    # Worked out from the binary by dpkg-shlibdeps: versioned, and naming the Qt libraries.
    for library in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"):
        problems.expect(library in depends, f"Depends lacks {library}: {fields['Depends']!r}")
    problems.expect("(>=" in fields["Depends"], "Depends carries no versions from shlibdeps")
    # The layout is drawn for these metrics, so the fonts come with the game.
    problems.expect("fonts-liberation2" in depends,
                    f"Depends lacks fonts-liberation2: {fields['Depends']!r}")
    recommends = [r.strip().split(" ")[0] for r in fields["Recommends"].split(",")]
    # Wayland's platform plugin, Qt's own texts in the player's language, and a CJK face.
    for package in ("qt6-wayland", "qt6-translations-l10n", "fonts-noto-cjk"):
        problems.expect(package in recommends,
                        f"Recommends lacks {package}: {fields['Recommends']!r}")
    lines = fields["Description"].split("\n")
    problems.expect(lines[0] == "Card game", f"summary {lines[0]!r}")
    problems.expect(len(lines) >= 6 and all(line.startswith(" ") and len(line) <= 80
                                            for line in lines[1:]),
                    "the long description is short or not laid out for the control file")
    problems.expect("&" not in fields["Description"], "the description holds an escaped entity")

    root = os.path.join(args.work, "root")
    unpack(deb, root)
    check_tree(root, "/usr", "/usr/" + PICTURES_UNDER_PREFIX, args.sources, args.version,
               args.work, problems)
    program = os.path.join(root, "usr", "games", "tarvel")
    if os.path.isfile(program):
        kind = run(["file", "-b", program]).stdout
        problems.expect("ELF" in kind and ", stripped" in kind, f"the program is not stripped: "
                        f"{kind.strip()}")
        sections = run(["readelf", "-S", "-W", program]).stdout
        problems.expect(" .comment " not in sections, "the program keeps its .comment section")
        with open(program, "rb") as f:
            binary = f.read()
        # Qt keeps string literals as UTF-16.
        path = "/usr/" + PICTURES_UNDER_PREFIX
        problems.expect(path.encode() in binary or path.encode("utf-16-le") in binary,
                        f"the packaged program does not look in {path}")
    stray = [p for p in glob.glob(os.path.join(root, "**"), recursive=True)
             if os.path.isfile(p) and not p.startswith(os.path.join(root, "usr") + os.sep)]
    problems.expect(not stray, f"files outside /usr: {stray}")


# The lintian tags that are overridden, each with its reason in the override file: the
# pictures' names are the game's own naming rule, and the help documents of other languages
# hold words that are right there and misspelt in English. Each spelling override names its
# word, so a misspelt English word in the program is still reported.
OVERRIDDEN = {"image-file-has-unexpected-name": "game's own rule",
              "spelling-error-in-binary": "right in its own"}


def compiler_of(build):
    """CMake's id of the C++ compiler a build tree was configured with ("GNU", "Clang")."""
    for path in glob.glob(os.path.join(build, "CMakeFiles", "*", "CMakeCXXCompiler.cmake")):
        with open(path) as f:
            found = re.search(r'^set\(CMAKE_CXX_COMPILER_ID "(\w+)"\)', f.read(), re.M)
        if found:
            return found.group(1)
    return None


def cmd_lintian(args, problems):
    need("lintian")
    deb = deb_file(args.build)
    # --display-info shows the informational tags, which --pedantic alone leaves out.
    strict = ["lintian", "--pedantic", "--display-info", "--info", "--display-experimental"]
    if compiler_of(args.build) == "Clang":
        # clang 14 turns none of the program's libc calls into glibc's checked ones, whatever
        # _FORTIFY_SOURCE says; Debian builds the package with gcc, which does.
        print("built with clang: hardening-no-fortify-functions is not reported")
        strict += ["--suppress-tags", "hardening-no-fortify-functions"]
    done = run(strict + ["--fail-on", "error,warning,info,pedantic,experimental", deb])
    print(done.stdout + done.stderr)
    left = [line for line in done.stdout.splitlines() if re.match(r"^[A-Z]: ", line)]
    problems.expect(done.returncode == 0 and not left,
                    f"lintian --pedantic (status {done.returncode}) leaves {len(left)} messages")
    # Again with the overridden tags shown ("O:"), each followed by the override's reason ("N:").
    lines = run(strict + ["--show-overrides", deb]).stdout.splitlines()
    overridden = {line.split()[2] for line in lines if line.startswith("O: ")}
    print(f"overridden: {sorted(overridden)}, "
          f"{sum(line.startswith('O: ') for line in lines)} times")
    problems.expect(overridden == set(OVERRIDDEN),
                    f"lintian overrides {sorted(overridden)}, not {sorted(OVERRIDDEN)}")
    notes = " ".join(line[2:].strip() for line in lines if line.startswith("N:"))
    for tag, reason in OVERRIDDEN.items():
        problems.expect(reason in notes, f"the override of {tag} gives no reason")


def start_packaged(program, driver, cwd, picture, problems, what):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(QT_QPA_PLATFORM="offscreen", QT_PLUGIN_PATH=driver,
               QT_QPA_GENERIC_PLUGINS=f"tarveldriver:{picture}")
    try:
        done = run([program], cwd=cwd, env=env, timeout=60)
    except subprocess.TimeoutExpired:
        problems.append(f"{what}: the program did not show its table and end within 60 s")
        return None, ""
    print(f"{what}: status {done.returncode}\n{done.stdout}{done.stderr}")
    if not problems.expect(done.returncode == 0 and "tarvel-driver: table shown" in done.stdout,
                           f"{what}: the table was not shown (status {done.returncode})"):
        return None, done.stdout
    window = tt.read_ppm(picture)
    window.save_png(picture[:-len(".ppm")] + ".png")
    return tt.client_area(window), done.stdout


def check_version_record(stdout, deb, root, expected_version, problems):
    """The program, its desktop entry, its AppStream release and the package agree."""
    said = re.search(r'^tarvel-driver: application "(.*)" version "(.*)" desktop file "(.*)"$',
                     stdout, re.M)
    if not problems.expect(said, "the program's name and version were not reported"):
        return
    name, version, desktop_name = said.groups()
    problems.expect(name == "Tarvel", f"application name {name!r}")
    problems.expect(version == expected_version, f"application version {version!r}")
    problems.expect(desktop_name == APP_ID, f"the program's desktop file name {desktop_name!r}")
    package_version = run(["dpkg-deb", "-f", deb, "Version"]).stdout.strip()
    problems.expect(version == package_version,
                    f"the program says version {version}, the package {package_version}")
    share = os.path.join(root, "usr", "share")
    problems.expect(os.path.isfile(os.path.join(share, "applications", desktop_name + ".desktop")),
                    f"the program names the desktop file {desktop_name!r}, which is not installed")
    metainfo = os.path.join(share, "metainfo", desktop_name + ".metainfo.xml")
    if os.path.isfile(metainfo):
        component = ET.parse(metainfo).getroot()
        releases = [r.get("version") for r in component.findall("releases/release")]
        problems.expect(releases[:1] == [version],
                        f"the AppStream file's latest release is {releases[:1]}, not {version}")
        problems.expect(component.findtext("id") == desktop_name,
                        f"AppStream id {component.findtext('id')!r}, the program {desktop_name!r}")
        launchable = component.findtext("launchable[@type='desktop-id']")
        problems.expect(launchable == desktop_name + ".desktop",
                        f"AppStream launches {launchable!r}, the program is {desktop_name!r}")


def write_theme(directory):
    """A theme of plain colours: faces blue, backs magenta, the blank yellow, arrows cyan."""
    colours = {"C": (0, 0, 255), "B": (255, 0, 255), "blank": (255, 255, 0), "arrow": (0, 255, 255)}
    for name in PICTURES:
        kind = "blank" if name == "C 0.dat" else name[0] if name[0] in "CB" else "arrow"
        height = 65 if kind == "arrow" else 97
        tt.Picture(73, height, bytes(colours[kind]) * 73 * height).save_png(
            os.path.join(directory, name))
    return colours


def cmd_start(args, problems):
    deb = deb_file(args.build)
    root = os.path.join(args.work, "root")
    unpack(deb, root)
    program = os.path.join(root, "usr", "games", "tarvel")
    driver = args.driver_build

    # From an empty directory: the pictures come from the package's picture folder, which the
    # unpacked program finds beside itself.
    empty = os.path.join(args.work, "empty")
    shutil.rmtree(empty, ignore_errors=True)
    os.makedirs(empty)
    table, stdout = start_packaged(program, driver, empty, os.path.join(args.work, "table.ppm"),
                                   problems, "from an empty directory")
    check_version_record(stdout, deb, root, args.version, problems)
    if table is not None:
        for problem in tt.check_first_view(table):
            problems.append(f"from an empty directory: {problem}")
    problems.expect(os.listdir(empty) == [], "the program wrote into its working directory")

    # From a directory holding a picture theme: every picture comes from there.
    themed = os.path.join(args.work, "theme")
    shutil.rmtree(themed, ignore_errors=True)
    os.makedirs(themed)
    colours = write_theme(themed)
    table, _ = start_packaged(program, driver, themed, os.path.join(args.work, "theme.ppm"),
                              problems, "with a picture theme")
    if table is not None:
        check_theme_shown(table, colours, problems, "theme")


def check_theme_shown(table, colours, problems, what):
    """The first table drawn from write_theme()'s pictures: faces, backs and blanks in their
    colours wherever the deal puts them."""
    backs = sum(table.share_of(rect, colours["B"]) > 0.99 for rect in tt.COMPUTER_BOXES)
    for k, rect in enumerate(tt.PLAYER_BOXES, 1):
        problems.expect(table.share_of(rect, colours["C"]) > 0.99,
                        f"{what}: player's box {k} does not show the theme's face")
    for k, rect in enumerate(tt.COMPUTER_BOXES, 1):
        colour = colours["B"] if k <= backs else colours["blank"]
        problems.expect(table.share_of(rect, colour) > 0.99,
                        f"{what}: computer's box {k} does not show the theme's "
                        f"{'back' if k <= backs else 'blank'}")
    problems.expect(backs in (3, 4), f"{what}: {backs} backs in the computer's hand")
    for k, rect in enumerate(tt.TRICK_BOXES, 1):
        colour = colours["C"] if k == 1 and backs == 3 else colours["blank"]
        problems.expect(table.share_of(rect, colour) > 0.99,
                        f"{what}: trick box {k} does not show the theme's picture")
    problems.expect(table.share_of(tt.WINNER_BOX, colours["blank"]) > 0.99,
                    f"{what}: the trick-winner box does not show the theme's blank")


def cmd_relocated(args, problems):
    """This build installed somewhere else than it was configured for: to another prefix
    (`cmake --install --prefix`), and staged under a DESTDIR. Started from an empty folder, each
    program shows the pictures installed beside it, which are repainted in plain colours so that
    neither the built-in copies nor another installed set can pass for them."""
    need("cmake")
    driver = os.path.join(args.work, "driver")
    driver_source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "offscreen_driver")
    for step in (["cmake", "-S", driver_source, "-B", driver, "-DCMAKE_BUILD_TYPE=Release"],
                 ["cmake", "--build", driver]):
        done = run(step)
        if not problems.expect(done.returncode == 0, f"{' '.join(step)} failed: {done.stderr}"):
            return
    moved = os.path.join(args.work, "moved")
    staged = os.path.join(args.work, "staged")
    runs = [("moved to another prefix", ["--prefix", moved], {}, moved),
            ("staged under a DESTDIR", [], {"DESTDIR": staged},
             os.path.join(staged, args.prefix.lstrip("/")))]
    for number, (what, options, env, prefix) in enumerate(runs, 1):
        shutil.rmtree(env.get("DESTDIR", prefix), ignore_errors=True)
        done = run(["cmake", "--install", args.build, *options], env=dict(os.environ, **env))
        if not problems.expect(done.returncode == 0, f"{what}: cmake --install failed: "
                                                     f"{done.stderr}"):
            continue
        pictures = os.path.join(prefix, PICTURES_UNDER_PREFIX)
        if not problems.expect(os.path.isdir(pictures), f"{what}: no pictures at {pictures}"):
            continue
        colours = write_theme(pictures)
        empty = os.path.join(args.work, "empty")
        shutil.rmtree(empty, ignore_errors=True)
        os.makedirs(empty)
        table, _ = start_packaged(os.path.join(prefix, BINDIR, "tarvel"), driver, empty,
                                  os.path.join(args.work, f"relocated-{number}.ppm"),
                                  problems, what)
        if table is not None:
            check_theme_shown(table, colours, problems, what)
            print(f"{what}: the table shows the pictures installed in {pictures}")


# The command line: arguments, then what the program prints on standard output and on standard
# error (a pattern each, matched from the start) and its exit status, and where it runs. "{v}" is
# the version and "{p}" the program as started. NO_DISPLAY runs it as in a terminal over ssh or
# in a package build: no DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM or XDG_RUNTIME_DIR. TABLE
# runs it on the offscreen platform with the driver plugin, which types a name, waits for the
# table, saves it and closes it; PLATFORM_OPTION does the same with the platform named on the
# command line alone (DISPLAY names no server).
NO_DISPLAY, TABLE, PLATFORM_OPTION = "no display", "table", "platform option"
USAGE = r"Usage: {p} \[options\]\n.*-h, --help .*--help-all .*-v, --version "
VERSION = r"Tarvel {v}\n\Z"
NO_DISPLAY_LINE = (r"Tarvel: cannot connect to a display \(DISPLAY is not set, WAYLAND_DISPLAY is "
                   r"not set\); it needs a desktop session to run in\.\n\Z")
OPTION_CASES = [
    # (name, arguments, stdout, stderr, status, how)
    ("no arguments", [], r"tarvel-driver: table shown", r"", 0, TABLE),
    ("Qt's own options", ["-platform", "offscreen", "-reverse"], r"tarvel-driver: table shown",
     r"", 0, PLATFORM_OPTION),
    ("no arguments, no display", [], r"\Z", NO_DISPLAY_LINE, 1, NO_DISPLAY),
    ("--version", ["--version"], VERSION, r"\Z", 0, NO_DISPLAY),
    ("-v", ["-v"], VERSION, r"\Z", 0, NO_DISPLAY),
    ("--help", ["--help"], USAGE, r"\Z", 0, NO_DISPLAY),
    ("-h", ["-h"], USAGE, r"\Z", 0, NO_DISPLAY),
    ("--help-all", ["--help-all"], USAGE + r".*-platform <platformName", r"\Z", 0, NO_DISPLAY),
    ("Qt's own options beside --version", ["-platform", "xcb", "-reverse", "--version"],
     VERSION, r"\Z", 0, NO_DISPLAY),
    ("Qt's options with values beside -h", ["-style", "fusion", "--qwindowtitle", "T", "-h"],
     USAGE, r"\Z", 0, NO_DISPLAY),
    ("unknown long option", ["--bogus"], r"\Z",
     r"tarvel: unknown option '--bogus' \(see 'tarvel --help'\)\n\Z", 2, NO_DISPLAY),
    ("unknown short option", ["-x"], r"\Z",
     r"tarvel: unknown option '-x' \(see 'tarvel --help'\)\n\Z", 2, NO_DISPLAY),
    ("unknown option beside --version", ["--version", "--bogus=1"], r"\Z",
     r"tarvel: unknown option '--bogus=1' \(see 'tarvel --help'\)\n\Z", 2, NO_DISPLAY),
    ("a value for --version", ["--version=2"], r"\Z",
     r"tarvel: unexpected value after '--version' \(see 'tarvel --help'\)\n\Z", 2, NO_DISPLAY),
    ("an argument", ["C 5.dat"], r"\Z",
     r"tarvel: unexpected argument 'C 5.dat' \(see 'tarvel --help'\)\n\Z", 2, NO_DISPLAY),
    # An option that only the X11 platform reads is left to it, which then needs its display.
    ("an X11 option beside --version", ["-display", ":no-such-display", "--version"], r"\Z",
     r"Tarvel: cannot connect to a display", 1, NO_DISPLAY),
]
# The same program on a German desktop: the help in German, Qt's options too; the lines on
# standard error stay English.
GERMAN_OPTION_CASES = [
    ("--help in German", ["--help"],
     r"Aufruf: \S*tarvel \[Optionen\]\nEin Kartenspiel um Stiche .*Zeigt Hilfe", r"\Z", 0,
     NO_DISPLAY),
    ("a value for --version, in German", ["--version=2"], r"\Z",
     r"tarvel: unexpected value after '--version' \(see 'tarvel --help'\)\n\Z", 2, NO_DISPLAY),
]


def cmd_options(args, problems):
    deb = deb_file(args.build)
    root = os.path.join(args.work, "root")
    unpack(deb, root)
    program = os.path.join(root, "usr", "games", "tarvel")
    runtime = os.path.join(args.work, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    cases = [(case, "C.UTF-8") for case in OPTION_CASES]
    cases += [(case, "de_DE.UTF-8") for case in GERMAN_OPTION_CASES]
    for (name, arguments, stdout, stderr, status, how), language in cases:
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR",
                            "LANGUAGE") and not k.startswith("LC_")}
        env["LANG"] = language
        if how != NO_DISPLAY:
            env["XDG_RUNTIME_DIR"] = runtime
            env.update(QT_PLUGIN_PATH=args.driver_build,
                       QT_QPA_GENERIC_PLUGINS="tarveldriver:" + os.path.join(args.work,
                                                                             "table.ppm"))
        if how == PLATFORM_OPTION:
            # A display that names no server: the platform that starts is the option's.
            env["DISPLAY"] = ":no-such-display"
        elif how == TABLE:
            env["QT_QPA_PLATFORM"] = "offscreen"
        try:
            done = run([program, *arguments], cwd=args.work, env=env, timeout=60)
        except subprocess.TimeoutExpired:
            problems.append(f"{name}: the program was still running after 60 s")
            continue
        print(f"{name} ({how}): {arguments} -> status {done.returncode}\n"
              f"  stdout {done.stdout[:300]!r}\n  stderr {done.stderr[:300]!r}")
        fill = {"v": re.escape(args.version), "p": re.escape(program)}
        problems.expect(done.returncode == status,
                        f"{name}: status {done.returncode}, not {status}")
        problems.expect(re.match(stdout.format(**fill), done.stdout, re.S),
                        f"{name}: standard output {done.stdout[:300]!r}")
        if how == NO_DISPLAY:
            problems.expect(re.match(stderr.format(**fill), done.stderr, re.S),
                            f"{name}: standard error {done.stderr[:300]!r}")
    check_qt_options(program, args.version, problems)


def check_qt_options(program, version, problems):
    """Every option that Qt's own part of --help-all lists is one that Tarvel knows to be Qt's:
    beside --version, each is answered without a display, as Qt's options are."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR",
                        "XDG_SESSION_TYPE", "LANGUAGE") and not k.startswith("LC_")}
    env["LANG"] = "C.UTF-8"
    listed = run([program, "--help-all"], env=env, timeout=60).stdout
    qt_part = listed.split("--version", 1)[-1]
    options = re.findall(r"^  --([\w-]+)( <[^>]+>)?", qt_part, re.M)
    problems.expect(len(options) >= 5, f"--help-all lists {len(options)} of Qt's options")
    for option, value in options:
        arguments = [f"--{option}", *(["x"] if value else []), "--version"]
        done = run([program, *arguments], env=env, timeout=60)
        problems.expect(done.returncode == 0 and done.stdout == f"Tarvel {version}\n",
                        f"Qt's {arguments}: status {done.returncode}, "
                        f"standard error {done.stderr[:200]!r}")


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    p = commands.add_parser("install")
    for name in ("--build", "--prefix", "--picture-dir", "--sources", "--work", "--version"):
        p.add_argument(name, required=True)
    p = commands.add_parser("build-deb")
    for name in ("--source", "--build", "--driver-build"):
        p.add_argument(name, required=True)
    p.add_argument("--cxx")
    p = commands.add_parser("deb")
    for name in ("--build", "--work", "--sources", "--version"):
        p.add_argument(name, required=True)
    p = commands.add_parser("lintian")
    p.add_argument("--build", required=True)
    p = commands.add_parser("relocated")
    for name in ("--build", "--prefix", "--work"):
        p.add_argument(name, required=True)
    for command in ("start", "options"):
        p = commands.add_parser(command)
        for name in ("--build", "--driver-build", "--work", "--version"):
            p.add_argument(name, required=True)
    args = parser.parse_args()
    if getattr(args, "work", None):
        os.makedirs(args.work, exist_ok=True)

    problems = Problems()
    {"install": cmd_install, "build-deb": cmd_build_deb, "deb": cmd_deb, "lintian": cmd_lintian,
     "start": cmd_start, "options": cmd_options, "relocated": cmd_relocated}[args.command](args, problems)
    for problem in problems:
        print(f"FAILED: {problem}")
    if not problems:
        print(f"{args.command}: all checks passed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
